// The rules of a quiz round, apart from the window that shows it.
#pragma once

#include "QuizTables.h"

#include <QString>
#include <QtGlobal>

namespace zetron::content {

// Which category is ticked, which question comes next, what an answer earns and which
// verdict the score gets. The questions are asked in file order, every one of the file, each
// once. The window reads each question when it is asked and tells the round its right answer
// (Dobra); the round never touches a file.
class QuizRound {
public:
    // What a click on Dalej leads to.
    enum class Step {
        Nothing,        // the category choice: Dalej is not available there
        Question,       // the question numbered question(), to be read and shown
        Result,         // the score sentence and the verdict
        CategoryChoice, // from the result back to the choice
    };
    struct Dalej {
        Step step = Step::Nothing;
        bool cue = false; // the Dalej sound: not on the way to the result, which has its own
    };

    // The category choice: category 1 ticked, no answer, no round going on. The score, the
    // question number and the right answer of the round before stay until START.
    void chooseCategory();

    // An option ticked (1 to 3): the category during the choice, the answer during a round.
    // Only the last tick before Dalej counts.
    void tick(int option);

    // START over a file of `questions` questions, its first one read: question 0 is asked.
    void start(qsizetype questions);

    // The question asked is on show; `dobra` is its right answer. An answer can earn a point
    // only when it is one of 1 to 3, so a question whose Dobra lies outside that earns none.
    void ask(qint32 dobra);

    // Dalej: the answer to the question on show is scored, and the round moves on.
    Dalej next();

    int category() const { return m_category; }
    bool running() const { return m_running; }
    int answer() const { return m_answer; }
    int question() const { return m_question; }
    int lastQuestion() const { return m_lastQuestion; }
    int questionCount() const { return m_lastQuestion + 1; }
    int score() const { return m_score; }
    qint32 rightAnswer() const { return m_rightAnswer; }
    bool resultShown() const { return m_resultShown; }

    // The verdict of the score over the round's questions, or nullptr; "Otrzymujesz ...".
    const Verdict* verdict() const { return verdictFor(m_score, questionCount()); }
    QString resultSentence() const { return content::resultSentence(m_score, questionCount()); }

private:
    bool questionOnShow() const;

    int m_category = 0;
    bool m_running = false;
    int m_answer = 0;
    int m_question = 0;
    int m_lastQuestion = 0;
    int m_score = 0;
    qint32 m_rightAnswer = 0;
    bool m_resultShown = false;
};

} // namespace zetron::content
