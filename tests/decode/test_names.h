// Names of parameterised tests: the case's name and the colour depth it runs at.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <tuple>

// A name made of letters, digits and underscores only.
inline std::string test_name(const char *text)
{
    std::string name = text;
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

template <typename Case>
std::string test_name(const Case &named_case)
{
    return test_name(named_case.name);
}

struct NameWithDepth {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<std::tuple<Case, int>> &param_info) const
    {
        return test_name(std::get<0>(param_info.param)) + "_" + std::to_string(std::get<1>(param_info.param)) +
               "bit";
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
