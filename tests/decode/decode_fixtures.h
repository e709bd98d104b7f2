// Fixtures of the decoder tests, and the names of parameterised tests: the case's name and the
// colour depth it runs at.
#pragma once

#include "support/scratch_folder.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <tuple>

// A name made of letters, digits and underscores only.
inline std::string test_name(const std::string &text)
{
    std::string name = text;
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

inline std::string test_name(const char *text) { return test_name(std::string(text)); }

template <typename Case>
std::string test_name(const Case &named_case)
{
    return test_name(named_case.name);
}

struct NameWithDepth {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<std::tuple<Case, int>> &param_info) const
    {
        return test_name(std::get<0>(param_info.param)) + "_" +
               std::to_string(std::get<1>(param_info.param)) + "bit";
    }
};

struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case> &param_info) const
    {
        return test_name(param_info.param);
    }
};

// The colour depths of the 800x600 mode, at which pictures are decoded.
inline const int DEPTHS[] = {16, 24, 32};

// A test in a scratch directory of its own, at 32 bits per pixel.
template <typename Base = ::testing::Test>
class DecodeTest : public Base {
protected:
    void SetUp() override { set_color_depth(32); }
    RunFolder directory_;
};

// A test of one case at one colour depth, in a scratch directory of its own.
template <typename Case>
class CaseAtDepth : public DecodeTest<::testing::TestWithParam<std::tuple<Case, int>>> {
protected:
    void SetUp() override { set_color_depth(depth()); }
    const Case &test_case() const { return std::get<0>(this->GetParam()); }
    int depth() const { return std::get<1>(this->GetParam()); }
};
