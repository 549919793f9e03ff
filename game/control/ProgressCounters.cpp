#include "game/control/ProgressCounters.h"

#include <string>

#include "game/control/GameControllerScript.h"

namespace game {

void ProgressCounters::ShowNotebooks() {
    if (gc_.notebookCount) {
        gc_.notebookCount->text =
            std::to_string(gc_.notebooks) + (gc_.IsStory() ? "/7 SchoolWorks" : " SchoolWorks");
    }
    // Equality, not "at least": the chase begins once however far the count goes.
    if (gc_.notebooks == GameControllerScript::kStoryTarget && gc_.IsStory()) {
        gc_.ActivateChaseMode();
    }
}

void ProgressCounters::ShowSchoolWorks() {
    if (gc_.schoolWorkCount) {
        gc_.schoolWorkCount->text =
            std::to_string(gc_.schoolWorks) +
            (gc_.IsStory() ? "/7 SchoolWorks Collected" : " SchoolWorks Collected");
    }
    if (gc_.schoolWorks == GameControllerScript::kStoryTarget && gc_.IsStory()) {
        gc_.ActivateFinaleMode();
    }
}

void ProgressCounters::CountNotebook() {
    gc_.notebooks += 1;
    ShowNotebooks();
}

void ProgressCounters::CountSchoolWork() {
    gc_.schoolWorks += 1;
    ShowSchoolWorks();
}

}  // namespace game
