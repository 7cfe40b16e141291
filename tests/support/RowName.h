// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Names the tests of a parameterised table by the `name` of each row.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace fixtures {

struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};

}  // namespace fixtures
