#pragma once

#include "game/schoolwork/NumberAnswerTask.h"

namespace game {

/// A fixed question about pi, answered by a number. The field gets no focus of its own.
class SchoolWork_Pi : public NumberAnswerTask {
public:
    std::string_view TypeName() const override { return "SchoolWork_Pi"; }
    void Inspect(engine::Inspector& in) override;
};

}  // namespace game
