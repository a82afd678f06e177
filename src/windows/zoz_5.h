// Form5: the dictionary and quiz window.
#pragma once

#include "Window.h"
#include "content/QuizRound.h"
#include "content/RecordFile.h"
#include "platform/CuePlayer.h"
#include "platform/richtext/RichEdit.h"

#include <array>
#include <optional>

class QLineEdit;

namespace zetron {

class HotSpot;
class Picture;
class Shape;
class ListGrid;
class TextLabel;

class TForm5 : public Window {
    Q_OBJECT
public:
    explicit TForm5(Services& services);

    // The dictionary: the main menu calls Start_Slownik, then Startuj, then shows the window.
    // Startuj reports its own file errors, so the window opens whatever it found.
    void Start_Slownik();   // the controls of the dictionary mode
    void Startuj();         // checks the file, fills the list, shows the first entry

    // The quiz: the main menu calls Start_Quiz, then shows the window.
    void Start_Quiz();      // the category choice

    // Plays a cue of the window's table and sets the latch.
    void Dzwiek(const QString& name);
    // Plays a quiz result sound on the second player; the latch is left alone.
    void Dzwiek_N(const QString& name);

    // What printing and the tests read of the dictionary.
    // "kt_08\" + the definition file of the entry on show; empty while there is none.
    QString Plik_Hasla() const { return m_plikHasla ? m_plikHasla->path() : QString(); }
    const QImage* entryPicture() const;                       // the picture of Image8 while it is shown
    const richtext::RichEdit& RichEdit1() const { return m_richEdit; }
    bool CuePlayed() const { return m_latch.CuePlayed(); }

    // What the tests read of the quiz.
    int Kategoria() const { return m_round.category(); }
    bool Quiz_Trwa() const { return m_round.running(); }
    int Odpowiedz() const { return m_round.answer(); }
    const QString& Plik_Pytan() const { return m_plikPytan; }
    int Nr_Pytania() const { return m_round.question(); }
    int Ostatnie_Pytanie() const { return m_round.lastQuestion(); }
    int Punkty() const { return m_round.score(); }
    int Dobra_Odp() const { return m_round.rightAnswer(); }
    bool Wynik_Pokazany() const { return m_round.resultShown(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void declareHoverRules();
    std::array<Picture*, 7> highlights() const;
    void Wylacz_BMP();      // puts out every highlight of the window

    // The dictionary.
    // Fills the list with every headword of the open dictionary, in file order.
    void Odswierz_Tabele(content::DictionaryFile& file);
    void Szukaj();          // shows the first entry whose headword begins with the search text
    void Pokaz_Haslo(const content::THaslo& entry, bool whitePageFirst);
    void whitenPage();
    void forgetEntry();
    void StringGrid1Click();
    void Label2Click();
    void Label3Click();
    void Label4Click();
    void Label5Click();
    void Label6Click();

    // The quiz.
    void optionClicked(int option);
    void showTick(int option);
    void Label8Click();
    void Label9Click();
    std::optional<FileError> showQuestion(const content::TPytanie& question);
    std::optional<FileError> showResult();
    Picture* tick(int option) const;
    void nameOptions();
    void readOut(QWidget* text);

    // Dictionary state.
    std::optional<content::NamedFile> m_plikHasla; // the definition file of the entry on show
    CueLatch m_latch;

    // Quiz state: the file of the chosen category, and the round's rules and count.
    QString m_plikPytan;
    content::QuizRound m_round;

    // The controls the code reads; the rest are reached through the layout table.
    Picture* m_background = nullptr;   // Image1: orange band, yellow list panel, white page area, green band
    TextLabel* m_heading = nullptr;    // Label1: "SŁOWNIK"
    Picture* m_searchLit = nullptr;    // Image6
    Picture* m_page = nullptr;         // Image7: the definition page
    Picture* m_entryPicture = nullptr; // Image8: the entry's picture, or the question's or the verdict's
    Picture* m_blankPage = nullptr;    // Image9: the white page, outside the client area
    Picture* m_quizPanel = nullptr;    // Image10: the quiz picture over the list panel
    TextLabel* m_category = nullptr;   // Label7: the chosen category's caption
    Picture* m_searchPatch = nullptr;  // Image11: yellow patch over the search button
    Picture* m_startArt = nullptr;     // Image12: START
    Picture* m_startLit = nullptr;     // Image13
    HotSpot* m_startButton = nullptr;  // Label8
    Picture* m_nextArt = nullptr;      // Image14: Dalej, over the print button
    Picture* m_nextLit = nullptr;      // Image15
    HotSpot* m_nextButton = nullptr;   // Label9
    Shape* m_nextCover = nullptr;      // Shape2: grey disc over Dalej while it is not available
    Shape* m_lowerLine = nullptr;      // Shape4: green lines under the text
    Shape* m_upperLine = nullptr;      // Shape3
    TextLabel* m_text = nullptr;       // Label10: instruction, question or result
    std::array<Picture*, 6> m_optionMarks{}; // Image16 .. Image21: bullet, tick of options 1, 2, 3
    std::array<HotSpot*, 3> m_options{};     // Label11 .. Label13: the option buttons
    std::array<TextLabel*, 3> m_answers{};   // Label15 .. Label17: the option texts
    ListGrid* StringGrid1 = nullptr; // the headwords
    QLineEdit* Edit1 = nullptr;      // the search box
    richtext::RichEdit m_richEdit; // RichEdit1: holds the definition being drawn
    MediaPlayer* MediaPlayer1;     // cue player
    MediaPlayer* MediaPlayer2;     // quiz result player
    CuePlayer m_cues;
    CuePlayer m_resultCues;
};

} // namespace zetron
