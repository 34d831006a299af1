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

// Gives the page `records`, the print data of that many different parcels, and the two ways to print one of
// them on the queue "zpl". Both give the result's code.
inline void AddShippingRecords(Program& program, int count) {
    Json::Value records(Json::arrayValue);
    for (int number = 0; number < count; ++number) records.append(ShippingRecord(number).toStyledString());
    program.Run("window.records = " + records.toStyledString() + R"(;
        window.printByFunction = record => new Promise(done =>
            QZD_PrintLabel(label, record, 'zpl', 1, 0, 0, (_, ret) => done(ret), -1, -1, -1, -1));
        window.printByAddress = record => fetch('https://localhost/print', {method: 'POST', body: JSON.stringify(
            {PrintLabel: label, PrintData: record, PrintPort: 'zpl', PrintCount: 1})})
            .then(answer => answer.json()).then(result => result.ret);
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
