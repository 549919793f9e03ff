/*
 * Logs the trigger callbacks one object receives, so a test can check their number, order and
 * timing afterwards. All three callbacks go through Add, which appends in order of arrival and
 * copies the other object's name, so an event stays readable after that object is gone.
 */
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace fixture {

/// Records every trigger callback its object gets, with the fixed step it came in.
class TriggerRecorder : public engine::Component {
public:
    struct Event {
        char kind;  // 'E'nter, 'S'tay, 'X' exit
        std::string other;
        long step;
    };
    std::string_view TypeName() const override { return "TriggerRecorder"; }
    void OnTriggerEnter(engine::Collider& c) override { Add('E', c); }
    void OnTriggerStay(engine::Collider& c) override { Add('S', c); }
    void OnTriggerExit(engine::Collider& c) override { Add('X', c); }

    int Count(char kind) const {
        int n = 0;
        for (const Event& e : events) n += e.kind == kind ? 1 : 0;
        return n;
    }
    std::vector<Event> events;

private:
    void Add(char kind, engine::Collider& c) {
        // Rounds because the quotient may land just under a whole number: 2.9999 is step 3. The
        // divisor has to match the fixed step length.
        const long step = std::lround(context().time.fixedTime() / 0.02);
        events.push_back({kind, c.gameObject().name, step});
    }
};

}  // namespace fixture
