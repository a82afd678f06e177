// The quiz's categories, verdicts and the words of its score sentence.
#include "QuizTables.h"

#include <array>

namespace zetron::content {

namespace {

constexpr std::array<QuizCategory, 3> kCategories = {{
    {1, "URZĄDZENIA PERYFERYJNE", "kt_08\\peryf.adq"},
    {2, "PODZESPOŁY KOMPUTERA", "kt_08\\podze.adq"},
    {3, "PAMIĘCI MASOWE", "kt_08\\pamie.adq"},
}};

constexpr Verdict kPoor{" Kiepsko. Lepiej zajrzyj do przewodnika jeszcze raz...", "kt_08\\strz_zi.bmp", "kraksa"};
constexpr Verdict kWeak{" Bardzo słabo... Poczytaj jeszcze trochę...", "kt_08\\strz_zi.bmp", "kraksa"};
constexpr Verdict kLittle{" Trochę mało... Spróbuj jeszcze raz!", "kt_08\\strz_ni.bmp", "wynik"};
constexpr Verdict kGood{" Świetnie! Całkiem niezły wynik!", "kt_08\\strz_cz.bmp", "wynik"};
constexpr Verdict kFull{" SUPER!!", "kt_08\\puchar.bmp", "wiwat"};

// The forms of the nouns after a number: one, a few (2 to 4 and 22 to 24), many. The rule
// stops at 24, so 32 takes the form of many.
enum class Form { One, Few, Many };

Form formOf(int number)
{
    if (number == 1)
        return Form::One;
    if ((number >= 2 && number <= 4) || (number >= 22 && number <= 24))
        return Form::Few;
    return Form::Many;
}

} // namespace

std::span<const QuizCategory> quizCategories()
{
    return kCategories;
}

const QuizCategory* quizCategory(int number)
{
    for (const QuizCategory& category : kCategories) {
        if (category.number == number)
            return &category;
    }
    return nullptr;
}

const Verdict* verdictFor(int score, int questions)
{
    if (score <= questions / 4)
        return &kPoor;
    if (score <= questions / 3)
        return &kWeak;
    if (score <= questions / 2)
        return &kLittle;
    if (score < questions)
        return &kGood;
    if (score == questions)
        return &kFull;
    return nullptr;
}

QString pointsWord(int score)
{
    switch (formOf(score)) {
    case Form::One: return QStringLiteral(" punkt");
    case Form::Few: return QStringLiteral(" punkty");
    case Form::Many: return QStringLiteral(" punktów");
    }
    return {};
}

QString possibleWord(int questions)
{
    switch (formOf(questions)) {
    case Form::One: return QStringLiteral(" możliwy.");
    case Form::Few: return QStringLiteral(" możliwe.");
    case Form::Many: return QStringLiteral(" możliwych.");
    }
    return {};
}

QString resultSentence(int score, int questions)
{
    return QStringLiteral("Otrzymujesz ") + QString::number(score) + pointsWord(score) + QStringLiteral(" na ")
        + QString::number(questions) + possibleWord(questions);
}

} // namespace zetron::content
