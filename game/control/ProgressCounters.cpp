/*
 * Raises the game controller's counts and rewrites their labels. Showing is more than a redraw: in
 * a story game, a count that stands at `rules::storyNotebooks` also starts the next phase.
 */
#include "game/control/ProgressCounters.h"

#include <string>

#include "game/control/GameControllerScript.h"
#include "game/rules/GameRules.h"

namespace game {

void ProgressCounters::ShowNotebooks() {
    // A missing label skips only the text; the phase test below still runs.
    if (gc_.notebookCount) {
        gc_.notebookCount->text =
            std::to_string(gc_.notebooks) + (gc_.IsStory() ? "/7 SchoolWorks" : " SchoolWorks");
    }
    // Equality, not "at least": the chase begins once however far the count goes.
    if (gc_.notebooks == rules::storyNotebooks && gc_.IsStory()) {
        gc_.ActivateChaseMode();
    }
}

void ProgressCounters::ShowSchoolWorks() {
    if (gc_.schoolWorkCount) {
        gc_.schoolWorkCount->text =
            std::to_string(gc_.schoolWorks) +
            (gc_.IsStory() ? "/7 SchoolWorks Collected" : " SchoolWorks Collected");
    }
    // The same exact match as for notebooks, so an eighth schoolwork does not start the finale
    // again.
    if (gc_.schoolWorks == rules::storyNotebooks && gc_.IsStory()) {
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
