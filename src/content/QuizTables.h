// The quiz's fixed content: its three categories and the verdict that a score earns.
#pragma once

#include <QString>

#include <span>

namespace zetron::content {

struct QuizCategory {
    int number;               // Kategoria: 1 to 3
    const char* caption;      // shown in the window (UTF-8)
    const char* questionFile; // a name of the content folder

    QString captionText() const { return QString::fromUtf8(caption); }
    QString questionFileName() const { return QString::fromLatin1(questionFile); }
};

// The three categories in the order of their numbers.
std::span<const QuizCategory> quizCategories();
// The category of that number, or nullptr.
const QuizCategory* quizCategory(int number);

// What the result adds to the score sentence.
struct Verdict {
    const char* text;    // appended to the sentence (UTF-8), with its leading space
    const char* picture; // a name of the content folder
    const char* cue;     // the result sound, played through Dzwiek_N
};

// The verdict for `score` correct answers out of `questions`: the first rule that holds,
// the bounds taken by integer division. None holds for a score above the questions.
const Verdict* verdictFor(int score, int questions);

// " punkt", " punkty" or " punktów" for a score; " możliwy.", " możliwe." or " możliwych."
// for the number of questions.
QString pointsWord(int score);
QString possibleWord(int questions);

// "Otrzymujesz 3 punkty na 10 możliwych."
QString resultSentence(int score, int questions);

} // namespace zetron::content
