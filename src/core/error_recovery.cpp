// SPDX-License-Identifier: MIT
#include "core/error_recovery.hpp"

#include "screen/numbers.hpp"

namespace tenpin {

Program::Program(Terminal& terminalPort, FileSystem& fileSystem, Printer& printerPort,
                 Clock& clockPort)
    : Screen(terminalPort, printerPort), files(fileSystem), clock(clockPort) {
    // Both pointers aim into this object's own league, so a league read into that member brings
    // its colours along. They and the captured `this` hold the object's address, so a Program must
    // stay where it was built.
    foreColour = &league.foreColour;
    backColour = &league.backColour;
    raise = [this](int number) { raiseError(*this, number); };
}

namespace {

[[noreturn]] void showOutOfMemory(Program& p) {
    clearScreen(p);
    drawBox(p, Box{9, 20, 14, 60});
    showMessageAt(p, 10, "Not enough memory to run this program,");
    showMessageAt(p, 11, " Maybe if you remove some memory");
    showMessageAt(p, 12, "Resident programs.");
    showMessageAt(p, 14, "Press any key to return to system.");
    waitAnyKey(p);
    goTo(Place::endProgram);
}

// Apart from out of memory, any number is taken as a failed command: this handler tells errors
// apart no further, and both ways end the program.
[[noreturn]] void commandErrorHandler(Program& p, int number) {
    if (number == err::OUT_OF_MEMORY) showOutOfMemory(p);
    clearScreen(p);
    drawBox(p, Box{10, 5, 13, 75});
    showMessageAt(p, 11, "You must have COMMAND.COM available to this program.");
    showMessageAt(p, 12, "Copy COMMAND.COM to this disk if you do not have a hard disk.");
    showMessageAt(p, 13, "Press any key to return to system.");
    waitAnyKey(p);
    goTo(Place::endProgram);
}

// The small box of the disk and printer messages.
void diskMessage(Program& p, const std::string& first, const std::string& second) {
    drawBox(p, Box{12, 25, 14, 55});
    showMessageAt(p, 13, first);
    showMessageAt(p, 14, second);
    waitAnyKey(p);
}

void unexpectedError(Program& p, int number) {
    writeText(p, "An unknown error has occured in line ");
    writeNumber(p, 0);
    writeText(p, "It is error number ");
    writeNumber(p, number);
    lineEnd(p);
    writeText(p, "Please make a note of this error and as much information as");
    lineEnd(p);
    writeText(p, "you can and I will correct it. A screen dump may be helpfull too.");
    lineEnd(p);
    writeText(p, "Options available now, 1...Try to continue 2... goto main menu 3... END program");
    lineEnd(p);
    waitAnyKey(p);
    if (p.lastKey == "1") return;
    if (p.lastKey == "2") goTo(Place::mainMenu);
    // Any key other than 1 or 2 ends the program. The flag must be set before goTo, which throws
    // and so runs nothing after it.
    p.leaveScreenOnEnd = true;
    goTo(Place::endProgram);
}

// The cases before the default need no break because each ends in goTo or in a function that never
// returns; a new case that could return would fall into the next one. Only the default can come
// back, when the user picks 1.
void generalErrorHandler(Program& p, int number) {
    switch (number) {
        case err::OUT_OF_MEMORY:
            showOutOfMemory(p);
        case err::PRINTER:
            // Nothing more of the report goes to the printer or replaces the screen.
            p.printerEcho = 0;
            p.printer.abandonJob();
            p.printColumn = 1;
            drawBox(p, Box{12, 25, 14, 55});
            writeAt(p, 13, 30, "Printer not online");
            writeAt(p, 14, 30, "Press any key to retry");
            waitAnyKey(p);
            goTo(Place::mainMenu);
        case err::DISK_FULL:
            diskMessage(p, "Disk is full", "Replace disk and retry");
            goTo(Place::mainMenu);
        case err::BAD_FILENAME:
            diskMessage(p, "Bad filename", "Alpha numeric only");
            goTo(Place::saveWeek);
        case err::DISK_MEDIA:
            diskMessage(p, "Disk midea error", "Replace disk and retry");
            goTo(Place::mainMenu);
        // A save that cannot write its folder or keep its backup: the week
        // stays in memory, unsaved, for another try.
        case err::FOLDER_READ_ONLY:
            diskMessage(p, "Folder is read only", "Data has not been saved");
            goTo(Place::mainMenu);
        case err::BACKUP_FOLDER_NOT_FOLDER:
            diskMessage(p, "No .tenpin-backup folder", "Data has not been saved");
            goTo(Place::mainMenu);
        case err::BACKUP_FOLDER_READ_ONLY:
            diskMessage(p, ".tenpin-backup read only", "Data has not been saved");
            goTo(Place::mainMenu);
        case err::PATH_NOT_FOUND:
            // Escape leads to the files menu, any other key to changeDirectory.
            goTo(showPathNotFound(p) ? Place::filesMenu : Place::changeDirectory);
        default:
            unexpectedError(p, number);
    }
}

// Holds the flag while a handler runs. Handlers leave by throwing a Jump, and the destructor
// clears the flag during that unwinding too; without it the next error would end the program at
// once.
struct HandlerGuard {
    explicit HandlerGuard(bool& held) : flag(held) { flag = true; }
    ~HandlerGuard() { flag = false; }
    bool& flag;
};

}  // namespace

bool showPathNotFound(Program& p) {
    clearScreen(p);
    bell(p);
    drawBox(p, Box{10, 30, 11, 50});
    showMessageAt(p, 11, "Path Not Found");
    showEscPrompt(p, "Press any key to retry");
    waitAnyKey(p);
    return p.lastKey == key::ESCAPE;
}

void raiseError(Program& p, int number) {
    // An error raised while a handler's own screen is up comes back in here with the flag set and
    // ends the program instead of nesting screens. The check must precede the guard, which sets
    // that flag.
    if (p.handlingError) goTo(Place::endProgram);
    HandlerGuard guard(p.handlingError);
    if (p.errorHandler == ErrorHandler::command) commandErrorHandler(p, number);
    generalErrorHandler(p, number);
    p.errorHandler = ErrorHandler::general;
}

// After an overflow this returns only if the user chose to continue, and the result is then 0:
// 40000 is past 32767, so it raises the error, and key 1 gives 0.
int16_t storeInt16(Program& p, double value) {
    if (auto whole = toInt16(value)) return *whole;
    raiseError(p, err::OVERFLOW_);
    return 0;
}

}  // namespace tenpin
