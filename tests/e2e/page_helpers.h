#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "paths/strings/base64.h"
#include "tests/e2e/harness/program.h"
#include "tests/support/sample_labels.h"

namespace test {

// Gives the page the shipping label as `label`, and short ways to call the bridge.
inline void AddPageHelpers(Program& program) {
    program.Run("window.label = " + Quoted(Base64Encode(MakeLabelArchive(ShippingLabel()))) + R"(;
        window.call = (name, ...values) => JSON.parse(window['QZD_' + name](...values));
        window.said = (...values) => (({ret, msg}) => `${ret} ${msg}`)(call(...values));
        window.ask = (name, ...values) => new Promise(done => call(name, ...values, (...answer) => done(answer)));
        window.picture = src => new Promise((done, fail) => Object.assign(new Image, {
            src, onerror: () => fail(src), onload() { done([this.width, this.height]); }}));
        window.frame = (properties, parent = document) => new Promise(done => parent.body.append(
            Object.assign(parent.createElement('iframe'), properties, {onload() { done(this); }})));
    )");
}

// Expressions, evaluated in order, each with the JSON text of the value it should have.
inline void ExpectValues(Program& program, std::initializer_list<std::pair<std::string, std::string>> cases) {
    for (const auto& [expression, value] : cases) {
        EXPECT_EQ(program.Evaluate(expression).toStyledString(), JsonOf(value).toStyledString())
            << expression;
    }
}

}  // namespace test
