// Form1: the start window, the main window of the application.
#pragma once

#include "Window.h"

#include <array>

namespace zetron {

class HotSpot;
class Picture;
class Shape;
class TextLabel;

class TForm1 : public Window {
    Q_OBJECT
public:
    explicit TForm1(Services& services);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // One item of the left panel, with what hovering it shows on the right.
    struct Item {
        HotSpot* spot;
        Picture* stub;
        Picture* illustration;
        QString description;
        int connectorTop;  // Shape3's top, the item's height
        int drop;          // Shape4's height down to the description; 0: no vertical connector
    };

    void FormCreate();
    void hoverItem(const Item& item);
    void hoverBackground();
    void declareHoverRules();

    void Label2Click(); // start the guide
    void Label4Click(); // read-me
    void Label3Click(); // the maker's products
    void Label6Click(); // exit
    void OpenObject(const QString& name); // a page of the content folder

    // Controls, bottom to top.
    Picture* Image1;   // left panel: logo and the four item labels on orange
    Picture* Image8;   // top right panel: the subtitle on green
    Shape* Shape1;     // frame line along the bottom of the white area
    Shape* Shape2;     // frame line along its right edge
    Picture* Image2;   // highlight stub: start the guide
    Picture* Image3;   // highlight stub: read-me
    Picture* Image9;   // highlight stub: the maker's products
    Picture* Image4;   // highlight stub: exit
    Picture* Image5;   // illustration: a start symbol
    Picture* Image10;  // illustration: an envelope with a document
    Picture* Image6;   // illustration: a disc in a sleeve
    Picture* Image7;   // illustration: a power button
    Shape* Shape3;     // horizontal connector, at the hovered item's height
    Shape* Shape4;     // vertical connector down to the description
    TextLabel* Label1; // the hovered item's description
    HotSpot* Label2;   // item: start the guide
    HotSpot* Label4;   // item: read-me
    HotSpot* Label3;   // item: the maker's products
    HotSpot* Label6;   // item: exit
    std::array<Item, 4> m_items;
};

} // namespace zetron
