// The requester: a modal window with a message and a row of buttons, run in a loop of its own.
#include <string>
#include <vector>

#include "gui/build.h"
#include "gui/cgui.h"
#include "gui/instance.h"
#include "gui/loop.h"
#include "gui/window.h"

namespace gui {

namespace {

// The text split at each single '|'; "||" stands for a bar.
std::vector<std::string> split_request(const char *text)
{
    std::vector<std::string> parts(1);
    for (const char *p = text ? text : ""; *p; ++p) {
        if (*p != '|')
            parts.back() += *p;
        else if (p[1] == '|')
            parts.back() += *p++;
        else
            parts.emplace_back();
    }
    return parts;
}

struct Answer {
    int *answer;
    int number;
};

void answer(void *data)
{
    auto *a = static_cast<Answer *>(data);
    *a->answer = a->number;
}

}  // namespace

}  // namespace gui

int Req(const char *title, const char *text)
{
    using namespace gui;
    if (!instance())
        return -1;
    std::vector<std::string> parts = split_request(text);
    // A requester without buttons could never be answered: it gets one.
    if (parts.size() == 1)
        parts.push_back("OK");

    int result = -1;
    std::vector<Answer> answers;
    for (size_t i = 1; i < parts.size(); ++i)
        answers.push_back({&result, static_cast<int>(i) - 1});

    BuildStash stash;
    int window = MkDialogue(ADAPTIVE, title, 0);
    if (!parts[0].empty())
        AddTag(DOWNLEFT, parts[0].c_str());
    for (size_t i = 1; i < parts.size(); ++i) {
        if (i == 1)
            AddButton(DOWNLEFT, parts[i].c_str(), answer, &answers[i - 1]);
        else
            AddButton(RIGHT, parts[i].c_str(), answer, &answers[i - 1]);
    }
    DisplayWin();
    unsigned generation = instance()->generation;
    run_modal([&result] { return result >= 0; });
    if (alive(generation))
        close_window(window);
    return result;
}
