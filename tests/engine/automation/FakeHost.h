/*
 * Stands in for the host that scripts send input and movement requests to. Each accepted request
 * becomes one line of text in calls, in the order made, so tests can compare the whole list.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/automation/AutomationHost.h"
#include "engine/automation/ValueText.h"

namespace automation_test {

/// Writes down what scripts ask of the systems that are not built here.
class FakeHost : public engine::AutomationHost {
public:
    engine::HostReply Press(std::string_view name) override {
        // The one refused name: the reply carries an error text and nothing is logged.
        if (name == "Bogus") return {"unknown button \"Bogus\"", {}};
        return Log("press " + std::string(name));
    }
    engine::HostReply Hold(std::string_view name) override {
        return Log("hold " + std::string(name));
    }
    engine::HostReply Axis(std::string_view name, float value) override {
        return Log("axis " + std::string(name) + " " + engine::NumberText(value));
    }
    engine::HostReply Type(std::string_view text) override {
        return Log("type " + std::string(text));
    }
    engine::HostReply Warp(engine::Vec3 p) override {
        return Log("warp " + engine::FormatValue(engine::FieldValue{p}));
    }
    engine::HostReply Face(std::string_view name) override {
        // Log's empty reply is dropped, because this request answers with a text of its own.
        Log("face " + std::string(name));
        return engine::HostReply::Done("the centre ray hits Wall");
    }

    std::vector<std::string> calls;

private:
    engine::HostReply Log(std::string call) {
        calls.push_back(std::move(call));
        return engine::HostReply::Done();
    }
};

}  // namespace automation_test
