// The quiz's order of questions, its scoring and its way from the choice to the result.
#include "QuizRound.h"

#include <climits>

namespace zetron::content {

void QuizRound::chooseCategory()
{
    m_category = 1;
    m_answer = 0;
    m_running = false;
}

void QuizRound::tick(int option)
{
    if (!m_running)
        m_category = option;
    else
        m_answer = option;
}

void QuizRound::start(qsizetype questions)
{
    m_running = true;
    m_question = 0;
    m_score = 0;
    m_rightAnswer = 0;
    m_resultShown = false;
    m_answer = 0;
    // A file too long for a question number is asked as far as the numbers go.
    m_lastQuestion = int(qMin(questions, qsizetype(INT_MAX))) - 1;
}

void QuizRound::ask(qint32 dobra)
{
    m_rightAnswer = dobra;
}

bool QuizRound::questionOnShow() const
{
    return m_running && !m_resultShown && m_question >= 0 && m_question <= m_lastQuestion;
}

QuizRound::Dalej QuizRound::next()
{
    if (m_resultShown) {
        m_resultShown = false;
        return {Step::CategoryChoice, false};
    }
    if (!questionOnShow())
        return {Step::Nothing, false};

    const bool cue = m_question < m_lastQuestion;
    if (m_answer >= 1 && m_answer <= 3 && m_answer == m_rightAnswer)
        ++m_score;
    ++m_question;
    if (m_question <= m_lastQuestion) {
        // Nothing of the question before may score on the next one.
        m_rightAnswer = 0;
        m_answer = 0;
        return {Step::Question, cue};
    }
    m_resultShown = true;
    return {Step::Result, cue};
}

} // namespace zetron::content
