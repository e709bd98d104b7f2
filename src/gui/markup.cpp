/*
 * Parses label markup into lines of runs, then measures and draws them. The parser walks the text
 * once: '_' starts a new line, '~' marks the next character as the hot key, and '#name' inserts an
 * image or, written as '#digits;', sets a key code; each marker doubled stands for itself. Plain
 * characters gather in a buffer that flush turns into a Text run before any other run is added, so
 * runs keep their order. Measuring and drawing share run_size and line_size, so drawing steps by
 * the same widths and heights that measuring added up.
 */
#include "gui/markup.h"

#include <allegro.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "gui/events.h"
#include "gui/images.h"
#include "gui/style.h"

namespace gui {

namespace {

bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.'; }

bool all_digits(const std::string &s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(),
                                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

class Parser {
public:
    explicit Parser(const char *text) : s_(text ? text : "") { label_.source = s_; }

    Label run()
    {
        // An empty text still yields one empty line, so measuring it gives one text line's height.
        label_.lines.emplace_back();
        for (size_t i = 0; i < s_.size(); ++i)
            i = step(i);
        flush();
        return label_;
    }

private:
    // Handles the character at i; returns the index of the last character consumed.
    size_t step(size_t i)
    {
        char c = s_[i];
        char next = i + 1 < s_.size() ? s_[i + 1] : '\0';
        // A doubled marker stands for the character itself: "__" adds one '_' to the text and
        // consumes both.
        if ((c == '_' || c == '~' || c == '#') && next == c) {
            text_ += c;
            return i + 1;
        }
        if (c == '_') {
            flush();
            label_.lines.emplace_back();
            return i;
        }
        if (c == '~')
            return next ? hot_char(i + 1) : i;
        if (c == '#' && is_name_char(next))
            return name(i + 1);
        text_ += c;
        return i;
    }

    // The whole character at i, of as many bytes as its UTF-8 form takes.
    size_t hot_char(size_t i)
    {
        flush();
        const char *c = s_.c_str() + i;
        // uwidth gives the character's length in bytes; the clamp keeps a character cut off at the
        // end of the text inside the string.
        size_t length = std::clamp<size_t>(uwidth(c), 1, s_.size() - i);
        add(Run::HotChar, s_.substr(i, length));
        // Only the first '~' sets the hot key; later ones are still underlined.
        if (!label_.hot_char)
            label_.hot_char = utolower(ugetc(c));
        return i + length - 1;
    }

    // "#" followed by a name: a key code when the name is all digits and a ';' follows, else an image.
    size_t name(size_t i)
    {
        size_t j = i;
        while (j < s_.size() && is_name_char(s_[j]))
            ++j;
        std::string name = s_.substr(i, j - i);
        // Worked: "#65;" sets key code 65 and adds no run, while "#save", and "#12" without a
        // semicolon, add images named save and 12. The semicolon is consumed; the character after
        // a bare name is not.
        bool semicolon = j < s_.size() && s_[j] == ';';
        if (semicolon && all_digits(name)) {
            if (!label_.hot_scancode)
                label_.hot_scancode = std::atoi(name.c_str());
        } else {
            flush();
            add(Run::Image, name);
        }
        return semicolon ? j : j - 1;
    }

    void flush()
    {
        if (text_.empty())
            return;
        add(Run::Text, text_);
        text_.clear();
    }

    void add(Run::Kind kind, const std::string &text) { label_.lines.back().push_back({kind, text}); }

    std::string s_;
    std::string text_;
    Label label_;
};

int text_line_height() { return text_height(font) + style.text_leading; }

Size run_size(const Run &run, const Object *owner)
{
    if (run.kind != Run::Image)
        return {text_length(font, run.text.c_str()), text_line_height()};
    const Image *image = find_image(owner, run.text);
    // An image that cannot be found takes no room and draws nothing.
    if (!image)
        return {0, 0};
    return {image->bmp->w, image->bmp->h};
}

Size line_size(const std::vector<Run> &line, const Object *owner)
{
    Size size{0, text_line_height()};
    for (const Run &run : line) {
        Size s = run_size(run, owner);
        size.w += s.w;
        size.h = std::max(size.h, s.h);
    }
    return size;
}

// With Alt held, Allegro gives a letter's key code but no character: the code stands for the letter.
int key_char(const KeyEvent &key)
{
    // Lower-cased to compare with hot_char, which the parser stored lower-case.
    if (key.ascii)
        return std::tolower(key.ascii);
    if (key.scancode >= KEY_A && key.scancode <= KEY_Z)
        return 'a' + (key.scancode - KEY_A);
    if (key.scancode >= KEY_0 && key.scancode <= KEY_9)
        return '0' + (key.scancode - KEY_0);
    return 0;
}

}  // namespace

bool Label::matches(const KeyEvent &key) const
{
    if (hot_scancode && key.scancode == hot_scancode)
        return true;
    return hot_char && key_char(key) == hot_char;
}

Label parse_label(const char *text) { return Parser(text).run(); }

Size measure_label(const Label &label, const Object *owner)
{
    Size size;
    for (const auto &line : label.lines) {
        Size s = line_size(line, owner);
        size.w = std::max(size.w, s.w);
        size.h += s.h;
    }
    return size;
}

void draw_label(BITMAP *bmp, const Label &label, int x, int y, int colour, const Object *owner)
{
    for (const auto &line : label.lines) {
        int h = line_size(line, owner).h;
        int px = x;
        // Text sits in the middle of a line made taller by an image, while images are drawn at the
        // line's top.
        int text_y = y + (h - text_line_height()) / 2;
        for (const Run &run : line) {
            Size s = run_size(run, owner);
            if (run.kind == Run::Image) {
                if (const Image *image = find_image(owner, run.text))
                    draw_image(bmp, *image, px, y);
            } else {
                textout_ex(bmp, font, run.text.c_str(), px, text_y, colour, -1);
                // A character the font shows with no width gets no underline either.
                if (run.kind == Run::HotChar && s.w > 0)
                    hline(bmp, px, text_y + text_height(font), px + s.w - 1, colour);
            }
            px += s.w;
        }
        y += h;
    }
}

}  // namespace gui
