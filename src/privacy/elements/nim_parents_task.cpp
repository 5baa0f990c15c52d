/*
 * Sets an arithmetic question with six answer buttons and leaves the outcome in state for the
 * script to read. generateTask draws a question, and judge compares a pressed answer with result_,
 * then ends the task or draws another.
 */
#include "privacy/elements/nim_parents_task.h"

#include <fmt/core.h>

#include "runtime/clip.h"
#include "runtime/stage.h"
#include "runtime/text/text_field.h"

namespace whisk {

namespace {

constexpr int answerCount = 6;

}

NimParentsTask::NimParentsTask(const ElementContext& context)
    : NimEf(context), mc_(addArtwork("McParentsTask")) {
    define("state", state_);
    define("result", result_);
    define("errorK", errorK_);
    define("errorMax", errorMax_);
    define("version",
           {.set = [this](const script::Value& version) { setVersion(script::wholeOf(version)); }});

    mc_.child("txt_wrong").hide();
    for (int button = 0; button < answerCount; ++button) {
        // The judgement comes before the element's onPress list, so those commands can test the
        // new state.
        onButton(mc_.child(fmt::format("b{}", button)), [this, button] { judge(button); });
    }
    generateTask();
}

void NimParentsTask::setVersion(int version) {
    if (version == product || version == subtraction) {
        version_ = version;
    }
    // An unknown version keeps the old kind of question, but a new one is still drawn.
    generateTask();
}

void NimParentsTask::generateTask() {
    Random& random = context().stage.random();
    if (version_ == product) {
        const int left = random.between(1, 9);
        const int right = random.between(1, 9);
        result_ = left * right;
        ask(fmt::format("{} x {} = ", left, right), "", 35);
    } else {
        result_ = random.between(11, 60);
        const int difference = random.between(0, 38);
        // With result 25 and difference 10 the question is "35 - X = 10".
        ask(fmt::format("{} - X = {}", result_ + difference, difference), "X=?", 70);
    }
    const int lowestAnswer = version_ == product ? 0 : 11;
    for (int button = answerCount - 1; button >= 0; --button) {
        answerText(button).setText(std::to_string(random.between(lowestAnswer, 99)));
    }
    // Written last, over one of the random answers, so the right one is surely among the six. A
    // random answer may happen to equal it.
    answerText(random.between(0, answerCount - 1)).setText(std::to_string(result_));
}

void NimParentsTask::ask(const std::string& question, std::string_view answerLine, double lift) {
    auto& task = mc_.child<TextField>("txt_task");
    auto& answer = mc_.child<TextField>("txt_X");
    task.setText(question);
    answer.setText(answerLine);
    // The question is placed above the answer line, higher when that line shows "X=?".
    task.setY(answer.y() - lift);
}

void NimParentsTask::judge(int button) {
    // Compares the number on the button, not its index, so a random answer that equals the result
    // also counts as right.
    if (script::numberOf(answerText(button).text()) == result_) {
        state_ = solved;
        return;
    }
    errorK_ = script::wholeOf(errorK_ + 1.0);
    // With errorMax 3 the third mistake fails the task; the first two show the hint and bring a
    // new question.
    if (errorK_ >= errorMax_) {
        state_ = failed;
        return;
    }
    state_ = askedAgain;
    mc_.child("txt_wrong").show();
    generateTask();
}

TextField& NimParentsTask::answerText(int button) const {
    return mc_.child<TextField>(fmt::format("b{}.txt", button));
}

}  // namespace whisk
