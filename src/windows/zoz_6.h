// Form6: the index table and the picture window.
#pragma once

#include "Window.h"

#include <QImage>

namespace zetron {

class HotSpot;
class IndexRows;
class Picture;
class Shape;
class StringGrid;
class TextLabel;

class TForm6 : public Window {
    Q_OBJECT
public:
    explicit TForm6(Services& services);

    // Index mode. The main menu opens the index with Start_Indeks(FilmMode), then
    // Odswierz_Tabele1(), then shows the window; the main menu stays disabled until the
    // index is closed or jumps into a chapter.
    void Start_Indeks(int filmMode);
    void Odswierz_Tabele1();  // reads the index file into the table

    // Picture mode: loads the bitmap `fileName` (a name of the content folder) with `caption`
    // as the title and disables the chapter viewer; the caller then shows the window. Throws
    // FileError, before anything of the viewer changes, when the bitmap cannot be loaded.
    void P_start(const QString& fileName, const QString& caption);

    // What the tests read.
    int IndexFilmMode() const { return m_indexFilmMode; }
    bool HoldsPicture() const { return !m_picture.isNull(); } // PicBitmap is held
    const QImage& PicBitmap() const { return m_picture; }
    int PicX() const { return m_picX; }
    int PicY() const { return m_picY; }

    // Steps of the picture.
    static constexpr int kButtonStep = 20;
    static constexpr int kKeyStep = 10;
    static constexpr int kFloorX = -300;
    static constexpr int kFloorY = -280;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Direction { Left, Up, Right, Down };

    void StringGrid1DblClick();
    void Label2Click();
    bool FormKeyDown(int key);
    void step(Direction direction, int amount);
    void drawPicture();

    void declareHoverRules();

    // Window state.
    int m_indexFilmMode = 0;
    QImage m_picture;          // PicBitmap: held from P_start until the close button
    int m_picX = 0;
    int m_picY = 0;
    IndexRows* m_rows;         // the rows of the index table, read at every opening

    // Controls, bottom to top.
    Picture* Image13;          // bottom bar with the four arrow buttons
    Picture* Image11;          // top bar with the close button
    Picture* Image1;           // right border strip
    Picture* Image2;           // highlight: close
    Picture* Image3;           // highlight: up arrow
    Picture* Image4;           // highlight: right arrow
    Picture* Image5;           // highlight: down arrow
    Picture* Image6;           // highlight: left arrow
    Picture* Image10;          // picture view; the picture is drawn into its surface
    HotSpot* Label2;           // close button
    HotSpot* Label3;           // up arrow
    HotSpot* Label4;           // right arrow
    HotSpot* Label5;           // down arrow
    HotSpot* Label6;           // left arrow
    Picture* Image12;          // left border strip
    TextLabel* Label1;         // window title: "INDEKS" or the picture's caption
    Shape* Shape1;             // navy rule under the title
    Shape* Shape2;             // hint panel; covers the arrows in index mode
    TextLabel* Label7;         // hint text on the panel
    StringGrid* StringGrid1;   // the index table
};

} // namespace zetron
