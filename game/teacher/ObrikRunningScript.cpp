/*
 * Moves the running teacher through three states held in two flags: chasing (chasingPlayer set),
 * running to a paper (both clear) and grading (isWriting set). Start begins the chase,
 * RunTowardsThePaper breaks it off, and Update notices the arrival, counts the grading down and
 * returns to the chase. The paper references are kept after grading, so chasingPlayer is what
 * stops an old paper from counting as reached again.
 */
#include "game/teacher/ObrikRunningScript.h"
#include "game/rules/GameRules.h"

#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Animator.h"
#include "game/teacher/NotebookScript.h"

namespace game {

namespace {
constexpr float kWriteSeconds = 2.0f;
constexpr float kArrivalDistance = 5.0f;
}  // namespace

void ObrikRunningScript::Inspect(engine::Inspector& in) {
    in.Field("isWriting", isWriting);
    in.Field("player", player);
    in.Field("wanderTarget", wanderTarget);
    in.Field("wanderer", wanderer);
    in.Field("runSpeed", runSpeed);
    in.Field("normSpeed", normSpeed);
    in.Field("currentPaperPos", currentPaperPos);
    in.Field("anim", anim);
    in.Field("currentPaper", currentPaper);
    in.Field("coolDown", coolDown);
    in.Field("writeTimer", writeTimer);
    in.Field("chasingPlayer", chasingPlayer);
    in.Field("audioDevice", audioDevice);
    in.Field("agent", agent);
    in.Operation("RunTowardsThePaper", this, &ObrikRunningScript::RunTowardsThePaper);
    in.Operation("TargetPlayer", this, &ObrikRunningScript::TargetPlayer);
    in.Operation("CheckAnswer", this, &ObrikRunningScript::CheckAnswer);
}

void ObrikRunningScript::Start() {
    agent = gameObject().GetComponent<engine::NavMeshAgent>();
    chasingPlayer = true;
    TargetPlayer();
    if (audioDevice) audioDevice->Play();
    if (anim) anim->SetTrigger("Run");
}

// Update calls this every frame of the chase, so the destination follows the player; coolDown is
// refilled each time and does not hold the chase back.
void ObrikRunningScript::TargetPlayer() {
    if (agent && player) agent->SetDestination(player->transform().position());
    coolDown = rules::retargetCoolDown;
}

// The timer is filled here but runs only once isWriting is set, so the length of the run does not
// shorten the grading. The raised normSpeed reaches the agent in FinishGrading; being redirected
// to a second paper before arriving raises it twice.
void ObrikRunningScript::RunTowardsThePaper(engine::Ref<engine::GameObject> paperPos,
                                            engine::Ref<engine::GameObject> paper) {
    chasingPlayer = false;
    writeTimer = kWriteSeconds;
    if (agent) {
        if (paperPos) agent->SetDestination(paperPos->transform().position());
        agent->speed = runSpeed;
    }
    currentPaperPos = paperPos;
    currentPaper = paper;
    normSpeed += rules::runningTeacherSpeedUpPerPaper;
}

void ObrikRunningScript::Update() {
    const float dt = context().time.deltaTime();
    if (coolDown > 0.0f) coolDown -= dt;
    if (chasingPlayer) TargetPlayer();
    // Without the chasingPlayer test, a chase passing within 5 units of the last paper would stop
    // to grade it again.
    if (currentPaperPos && !chasingPlayer &&
        glm::distance(transform().position(), currentPaperPos->transform().position()) <
            kArrivalDistance) {
        // Repeats in each grading frame while the teacher stands in range, so nothing in it may
        // depend on running once; refilling writeTimer there would keep the grading from ending.
        ArriveAtPaper();
    }
    if (isWriting && writeTimer > 0.0f) writeTimer -= dt;
    // Tested after the countdown, so grading ends in the frame the timer runs out.
    if (isWriting && writeTimer <= 0.0f) FinishGrading();
    if (anim) anim->SetBool("WritePaper", isWriting);
}

void ObrikRunningScript::ArriveAtPaper() {
    if (agent) agent->isStopped = true;
    isWriting = true;
    if (currentPaper) currentPaper->SetActive(false);
    if (audioDevice) audioDevice->Stop();
}

void ObrikRunningScript::FinishGrading() {
    isWriting = false;
    writeTimer = 0.0f;
    chasingPlayer = true;
    if (anim) anim->SetTrigger("Run");
    if (agent) {
        agent->isStopped = false;
        agent->speed = normSpeed;
    }
    // Runs while the notebook is still hidden, which works because its display and sound sit on
    // another object.
    CheckAnswer();
    if (audioDevice) audioDevice->Play();
    if (currentPaper) currentPaper->SetActive(true);
}

// Only the exact text "Right" counts as correct; any other answer shows and plays the wrong
// verdict. A missing paper, or one without a NotebookScript, gives no verdict.
void ObrikRunningScript::CheckAnswer() {
    NotebookScript* notebook =
        currentPaper ? currentPaper->GetComponent<NotebookScript>() : nullptr;
    if (notebook == nullptr) return;
    const bool right = notebook->answerCheck == "Right";
    if (notebook->animAnswer) notebook->animAnswer->SetTrigger(right ? "SetCorrect" : "SetWrong");
    if (notebook->audioDevice)
        notebook->audioDevice->PlayOneShot(right ? notebook->right : notebook->wrong);
}

}  // namespace game
