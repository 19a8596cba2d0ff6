/*
 * Raises numbered errors in a freshly built program and checks what the handler leaves on the
 * screen and where it sends control. The answer key is queued before the error is raised, because
 * the handler reads it from the fake terminal during the call. A handler that leaves does so by a
 * jump, which jumpOf turns into a Place; one that lets the program go on returns from raiseError.
 */
#include "shell/error_recovery.hpp"

#include <gtest/gtest.h>

#include "support/fakes.hpp"

namespace tenpin {
namespace {

using test::jumpOf;
using test::screenRow;
using test::textAt;
using test::TestProgram;

struct ScreenCase {
    int number;
    int row;
    std::string text;
    std::string k;
    Place place;
};

TEST(ErrorRecovery, NamedErrorsShowTheirScreenAndGoOn) {
    // The key can decide the place: error 76 leads to filesMenu on Escape and to changeDirectory
    // on x.
    const ScreenCase cases[] = {
        {24, 13, "Printer not online", "x", Place::mainMenu},
        {61, 13, "Disk is full", "x", Place::mainMenu},
        {64, 14, "Alpha numeric only", "x", Place::saveWeek},
        {72, 13, "Disk midea error", "x", Place::mainMenu},
        {76, 11, "Path Not Found", key::ESCAPE, Place::filesMenu},
        {76, 11, "Path Not Found", "x", Place::changeDirectory},
        {7, 10, "Not enough memory to run this program,", "x", Place::endProgram},
    };
    for (const auto& c : cases) {
        TestProgram t;
        userColours(t.p);
        clearScreen(t.p);
        t.terminal.keys({c.k});
        EXPECT_EQ(jumpOf([&] { raiseError(t.p, c.number); }), c.place) << c.number;
        EXPECT_NE(screenRow(t.p, c.row).find(c.text), std::string::npos) << c.number;
        EXPECT_EQ(t.p.errorHandler, ErrorHandler::general);
    }
}

TEST(ErrorRecovery, PrinterErrorStopsTheEcho) {
    TestProgram t;
    t.p.printerEcho = 1;
    t.terminal.keys({"x"});
    // jumpOf throws when no jump comes, so this call also checks that the error leaves.
    jumpOf([&] { raiseError(t.p, 24); });
    EXPECT_EQ(t.p.printerEcho, 0);
    EXPECT_EQ(textAt(t.p, 13, 30, 18), "Printer not online");
    EXPECT_EQ(textAt(t.p, 14, 30, 22), "Press any key to retry");
}

TEST(ErrorRecovery, UnexpectedErrorTextAndChoices) {
    for (auto [k, place] : {std::pair{"2", Place::mainMenu}, {"3", Place::endProgram}, {"x", Place::endProgram}}) {
        TestProgram t;
        clearScreen(t.p);
        locate(t.p, 3, 1);
        t.terminal.keys({k});
        EXPECT_EQ(jumpOf([&] { raiseError(t.p, 53); }), place);
        EXPECT_EQ(screenRow(t.p, 3), "An unknown error has occured in line  0 It is error number  53");
        EXPECT_EQ(screenRow(t.p, 6),
                  "Options available now, 1...Try to continue 2... goto main menu 3... END program");
    }
    TestProgram t;
    t.terminal.keys({"1"});
    raiseError(t.p, 9);  // returns: the program goes on
    SUCCEED();
}

TEST(ErrorRecovery, CommandHandlerEndsTheProgram) {
    TestProgram t;
    t.p.errorHandler = ErrorHandler::command;
    t.terminal.keys({"x"});
    EXPECT_EQ(jumpOf([&] { raiseError(t.p, 53); }), Place::endProgram);
    EXPECT_EQ(textAt(t.p, 11, 14, 52), "You must have COMMAND.COM available to this program.");
}

TEST(ErrorRecovery, OverflowIntoAnIntegerIsError6) {
    TestProgram t;
    EXPECT_EQ(storeInt16(t.p, 12.5), 12);
    t.terminal.keys({"1"});
    // 40000 lies above 32767, the largest 16-bit integer, so error 6 comes up; the queued 1 lets
    // the call go on, and it yields 0.
    EXPECT_EQ(storeInt16(t.p, 40000), 0);
    EXPECT_NE(test::screenText(t.p).find("It is error number  6"), std::string::npos);
}

}  // namespace
}  // namespace tenpin
