#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// The answers a question list has been given so far, one entry { id, choiceID, score } per
// question, questions numbered 1 to count: what the form and test pods keep alike.
namespace quiz::QuizAnswerBook {

template <class Entry> const Entry* Find(const std::vector<Entry>& answers, int32_t id) {
    auto held = std::find_if(answers.begin(), answers.end(), [id](const Entry& entry) { return entry.id == id; });
    return held == answers.end() ? nullptr : &*held;
}

// Records the answer to question id, replacing an earlier one, and keeps total the sum of the
// scores. True when the question had no answer before.
template <class Entry>
bool Record(std::vector<Entry>& answers, int32_t& total, int32_t id, int32_t choiceID, int32_t answerScore) {
    auto held = std::find_if(answers.begin(), answers.end(), [id](const Entry& entry) { return entry.id == id; });
    if (held != answers.end()) {
        total -= held->score;
        held->choiceID = choiceID;
        held->score = answerScore;
        total += answerScore;
        return false;
    }
    answers.push_back({id, choiceID, answerScore});
    total += answerScore;
    return true;
}

// The first question of 1..count without an answer: 1 when none is answered, 0 when all are.
template <class Entry> int32_t FirstUnanswered(const std::vector<Entry>& answers, int32_t count) {
    if (answers.empty()) return 1;
    for (int32_t number = 1; number <= count; ++number) {
        if (!Find(answers, number)) return number;
    }
    return 0;
}

// The choice of each question 1..count in order, -1 where there is no answer.
template <class Entry> std::vector<int32_t> ChoicesInOrder(const std::vector<Entry>& answers, int32_t count) {
    std::vector<int32_t> choices;
    for (int32_t number = 1; number <= count; ++number) {
        const Entry* held = Find(answers, number);
        choices.push_back(held ? held->choiceID : -1);
    }
    return choices;
}

} // namespace quiz::QuizAnswerBook
