// SPDX-License-Identifier: MIT
// A quick reader of JSON text as events, for files this program writes itself
// and reads by the thousand (the kept sheets of a season). It reads plain JSON
// fast and gives up at anything less plain: a backslash in a text, a number
// too long for a 64-bit integer, a byte-order mark, any fault. Whoever calls
// it reads a text it gave up on again with the full JSON reader, so that both
// accept the same texts and the full one says why a text is refused.
//
// The events are those of nlohmann's SAX reader, with texts as views into the
// input: null(), boolean(b), number_integer(i) for a negative whole number,
// number_unsigned(u) for any other, number_float(d), string(view),
// key(view), start_object(), end_object(), start_array(), end_array(). A
// handler's false stops the reading, which then gives up.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace tenpin {

namespace json_events_detail {

// The length of the UTF-8 character at `p` (before `end`), as the full reader
// accepts it (no overlong forms, no surrogates, nothing past U+10FFFF); 0 when
// it is not one.
inline size_t utf8Length(const unsigned char* p, const unsigned char* end) {
    auto in = [](unsigned char c, unsigned char low, unsigned char high) { return c >= low && c <= high; };
    const size_t left = size_t(end - p);
    const unsigned char c = p[0];
    if (in(c, 0xC2, 0xDF)) return left >= 2 && in(p[1], 0x80, 0xBF) ? 2 : 0;
    if (in(c, 0xE0, 0xEF)) {
        if (left < 3 || !in(p[2], 0x80, 0xBF)) return 0;
        const unsigned char low = c == 0xE0 ? 0xA0 : 0x80, high = c == 0xED ? 0x9F : 0xBF;
        return in(p[1], low, high) ? 3 : 0;
    }
    if (in(c, 0xF0, 0xF4)) {
        if (left < 4 || !in(p[2], 0x80, 0xBF) || !in(p[3], 0x80, 0xBF)) return 0;
        const unsigned char low = c == 0xF0 ? 0x90 : 0x80, high = c == 0xF4 ? 0x8F : 0xBF;
        return in(p[1], low, high) ? 4 : 0;
    }
    return 0;
}

}  // namespace json_events_detail

// The reader itself: each value read by the function of its kind, nested no
// deeper than this program's files ever are.
template <typename Handler>
class JsonEventReader {
public:
    JsonEventReader(std::string_view text, Handler& handler)
        : p_(reinterpret_cast<const unsigned char*>(text.data())), end_(p_ + text.size()), handler_(handler) {}

    bool read() {
        skipSpace();
        if (!value(0)) return false;
        skipSpace();
        return p_ == end_;
    }

private:
    static constexpr int DEEPEST = 32;

    const unsigned char* p_;
    const unsigned char* const end_;
    Handler& handler_;

    static bool space(unsigned char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

    // Most tokens follow straight on, or after the one blank after a colon.
    [[gnu::always_inline]] void skipSpace() {
        if (p_ < end_ && *p_ > ' ') return;
        if (end_ - p_ >= 2 && *p_ == ' ' && p_[1] > ' ') {
            ++p_;
            return;
        }
        skipLineEnd();
    }

    void skipLineEnd() {
#ifdef __SSE2__
        // A line end and its indent, sixteen bytes at a time.
        const __m128i blank = _mm_set1_epi8(' '), newline = _mm_set1_epi8('\n');
        while (end_ - p_ >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p_));
            const unsigned blanks = unsigned(_mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi8(bytes, blank), _mm_cmpeq_epi8(bytes, newline))));
            if (blanks != 0xFFFFu) {
                p_ += __builtin_ctz(~blanks);
                if (*p_ != '\r' && *p_ != '\t') return;
                ++p_;
            } else {
                p_ += 16;
            }
        }
#endif
        while (p_ < end_ && space(*p_)) ++p_;
    }

    // A text in quotes at p_, left in `out`.
    bool text(std::string_view& out) {
        if (p_ == end_ || *p_ != '"') return false;
        const unsigned char* const start = ++p_;
#ifdef __SSE2__
        // Plain characters sixteen at a time, up to the first that is not:
        // a quote, a backslash, a control character or a byte above 127.
        const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\'),
                      control = _mm_set1_epi8(0x1F);
        while (end_ - p_ >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p_));
            // Signed, a byte above 127 is below zero, so below 0x20 too.
            const __m128i special = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote),
                                                              _mm_cmpeq_epi8(bytes, backslash)),
                                                 _mm_cmpgt_epi8(_mm_add_epi8(control, _mm_set1_epi8(1)), bytes));
            const unsigned found = unsigned(_mm_movemask_epi8(special));
            if (found == 0) {
                p_ += 16;
                continue;
            }
            p_ += __builtin_ctz(found);
            break;
        }
#endif
        while (p_ < end_) {
            const unsigned char c = *p_;
            if (c == '"') {
                out = std::string_view(reinterpret_cast<const char*>(start), size_t(p_ - start));
                ++p_;
                return true;
            }
            if (c < 0x20 || c == '\\') return false;
            if (c < 0x80) {
                ++p_;
            } else {
                const size_t n = json_events_detail::utf8Length(p_, end_);
                if (n == 0) return false;
                p_ += n;
            }
        }
        return false;
    }

    bool digits() {
        const unsigned char* const from = p_;
        while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        return p_ > from;
    }

    bool number() {
        const unsigned char* const start = p_;
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_) return false;
        // The whole part, its value worked out on the way.
        uint64_t whole = 0;
        const unsigned char* const wholeStart = p_;
        if (*p_ == '0') {
            ++p_;
        } else {
            while (p_ < end_ && *p_ >= '0' && *p_ <= '9') whole = whole * 10 + (*p_++ - '0');
            if (p_ == wholeStart) return false;
        }
        bool isWhole = true;
        if (p_ < end_ && *p_ == '.') {
            ++p_;
            if (!digits()) return false;
            isWhole = false;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (!digits()) return false;
            isWhole = false;
        }
        if (isWhole) {
            if (p_ - wholeStart > 18) return false;  // past what surely fits
            return negative ? handler_.number_integer(-int64_t(whole)) : handler_.number_unsigned(whole);
        }
        double v = 0;
        const auto [to, fault] = std::from_chars(reinterpret_cast<const char*>(start),
                                                 reinterpret_cast<const char*>(p_), v);
        if (fault != std::errc() || to != reinterpret_cast<const char*>(p_)) return false;
        return handler_.number_float(v);
    }

    bool word(std::string_view w) {
        if (size_t(end_ - p_) < w.size() || std::memcmp(p_, w.data(), w.size()) != 0) return false;
        p_ += w.size();
        return true;
    }

    // The value at p_ (no space before it).
    bool value(int depth) {
        if (p_ == end_) return false;
        switch (*p_) {
        case '{': return depth < DEEPEST && object(depth + 1);
        case '[': return depth < DEEPEST && array(depth + 1);
        case '"': {
            std::string_view v;
            return text(v) && handler_.string(v);
        }
        case 't': return word("true") && handler_.boolean(true);
        case 'f': return word("false") && handler_.boolean(false);
        case 'n': return word("null") && handler_.null();
        default: return (*p_ == '-' || (*p_ >= '0' && *p_ <= '9')) && number();
        }
    }

    bool object(int depth) {
        ++p_;
        if (!handler_.start_object()) return false;
        skipSpace();
        if (p_ < end_ && *p_ == '}') {
            ++p_;
            return handler_.end_object();
        }
        for (;;) {
            std::string_view k;
            if (!text(k) || !handler_.key(k)) return false;
            skipSpace();
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            skipSpace();
            if (!value(depth)) return false;
            skipSpace();
            if (p_ == end_) return false;
            if (*p_ == '}') {
                ++p_;
                return handler_.end_object();
            }
            if (*p_ != ',') return false;
            ++p_;
            skipSpace();
        }
    }

    bool array(int depth) {
        ++p_;
        if (!handler_.start_array()) return false;
        skipSpace();
        if (p_ < end_ && *p_ == ']') {
            ++p_;
            return handler_.end_array();
        }
        for (;;) {
            if (!value(depth)) return false;
            skipSpace();
            if (p_ == end_) return false;
            if (*p_ == ']') {
                ++p_;
                return handler_.end_array();
            }
            if (*p_ != ',') return false;
            ++p_;
            skipSpace();
        }
    }
};

// Reads `text` as one JSON value, whitespace around it, giving `handler` its
// events; false when it gave up (or the handler stopped it).
template <typename Handler>
bool readJsonEvents(std::string_view text, Handler& handler) {
    return JsonEventReader<Handler>(text, handler).read();
}

}  // namespace tenpin
