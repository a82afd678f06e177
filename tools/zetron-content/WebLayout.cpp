// The layout of the web edition is read from the guide's own windows: each is made offscreen
// from its layout table and its controls are listed as they were made, bottom to top, so a
// change to a window's table changes both editions.
#include "WebExport.h"

#include "app/Guide.h"
#include "content/Catalogue.h"
#include "platform/Animation.h"
#include "platform/Artwork.h"
#include "platform/Controls.h"
#include "windows/Forms.h"
#include "windows/zoz_1.h"
#include "windows/zoz_2.h"
#include "windows/zoz_3.h"
#include "windows/zoz_4.h"
#include "windows/zoz_5.h"
#include "windows/zoz_6.h"
#include "windows/zoz_7.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QLabel>
#include <QPainter>

namespace zetron::tool::web {

namespace {

// The services of windows that are read and never used: no sound, no film, no box.
class SilentPlayer : public MediaPlayer {
public:
    using MediaPlayer::MediaPlayer;
    // Both overloads do nothing, so a window that opens a film while it is being made or while a
    // chapter starts reads no media and carries on.
    void open(const QString&) override {}
    void open(const ContentFolder&, const QString&) override {}
    void setDisplay(QWidget*, const QRect&) override {}
    void play() override {}
    void close() override {}
};

class NoHelp : public HelpViewer {
public:
    void showContents(const QString&) override {}
};
class NoShell : public Shell {
public:
    void openDocument(const QString&) override {}
};
// Answers straight away, because nobody is there to press a button. A box with only Ok gets Ok;
// for any other set of buttons the reply is No, so a question is declined rather than agreed to.
class NoBoxes : public MessageBoxes {
public:
    MessageResult show(QWidget*, const QString&, const QString&, MessageIcon, MessageButtons buttons) override
    {
        return buttons == MessageButtons::Ok ? MessageResult::Ok : MessageResult::No;
    }
};
// Appends each reported message to the caller's list, in the order reported. It keeps a reference,
// so that list has to outlive the services that hold this object.
class CollectedErrors : public ErrorReport {
public:
    explicit CollectedErrors(QStringList& problems)
        : m_problems(problems)
    {
    }
    void report(const QString& message) override { m_problems << message; }

private:
    QStringList& m_problems;
};
class NoCursor : public CursorService {
public:
    void hide() override {}
    void show() override {}
};
// The display the windows are laid out for: 96 pixels per inch, a screen they fit on.
class LayoutDisplay : public Display {
public:
    // The same 96 is used in Reader::control() to turn point sizes into pixels; the two have to
    // change together.
    int logicalDpi() const override { return 96; }
    QSize maximisedSize() const override { return {1024, 768}; }
};
class NoPrinter : public Printer {
public:
    // No printers and a null document go together: code that asks for the count first never needs
    // the canvas.
    int installedCount() override { return 0; }
    std::unique_ptr<PrintCanvas> document() override { return nullptr; }
};
class NoEnd : public Termination {
public:
    // A request is dropped and requested() stays false, so nothing in the windows can end the
    // export halfway.
    void request() override {}
    bool requested() const override { return false; }
};

// The order is x, y, width, height, not two corners. For a control's geometry, x and y count from
// the top left of its parent.
QJsonArray rectOf(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

QString colourOf(const QColor& colour)
{
    // An opaque colour becomes #rrggbb. Any other becomes #aarrggbb with alpha first, as Qt writes
    // it: red at alpha 128 gives #80ff0000. CSS expects alpha last, so a reader of the JSON has to
    // tell the two lengths apart.
    return colour.name(colour.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

// Turns live widgets into JSON. window() walks a form and calls control() for each named child,
// which saves pictures through art() and records only their relative path. The Output is borrowed
// and must outlive the reader.
class Reader {
public:
    Reader(Output& out)
        : m_out(out)
    {
    }

    // The picture of a control, written once under art/; its name in the edition.
    QString art(const QString& form, const QString& name, const QImage& image)
    {
        // The path comes from the form and control names alone, so a second call with the same
        // pair means the same file: Form4 and Image5 give art/Form4/Image5.png.
        const QString relative = QStringLiteral("art/%1/%2.png").arg(form, name);
        const QByteArray png = pngBytes(image);
        // The key is taken from the encoded picture, so the image is drawn and encoded on every
        // export, and only the writing is saved when the bytes come out the same.
        const QByteArray key = keyOf(png);
        if (!m_out.upToDate(relative, key))
            m_out.write(relative, png, key);
        return relative;
    }

    // The first cast that succeeds decides the kind, and with it which further fields the row has.
    // A new control type derived from one tested here has to be tested before its base, or it is
    // exported as the base.
    QJsonObject control(const QString& form, QWidget* widget)
    {
        // isHidden() tells the control's own state. isVisible() would also depend on the form
        // being on screen.
        QJsonObject row{{QStringLiteral("name"), widget->objectName()},
                        {QStringLiteral("place"), rectOf(widget->geometry())},
                        {QStringLiteral("shown"), !widget->isHidden()}};
        const QString name = widget->objectName();
        if (auto* spot = qobject_cast<HotSpot*>(widget)) {
            row[QStringLiteral("kind")] = QStringLiteral("hotSpot");
            row[QStringLiteral("label")] = spot->accessibleName();
            row[QStringLiteral("description")] = spot->accessibleDescription();
            row[QStringLiteral("toolTip")] = spot->toolTip();
        } else if (auto* picture = qobject_cast<Picture*>(widget)) {
            row[QStringLiteral("kind")] = QStringLiteral("picture");
            const QImage& image = picture->image();
            // A picture with no image yet gets neither art nor artSize, so whoever reads the row
            // must allow for both being absent.
            if (!image.isNull()) {
                row[QStringLiteral("art")] = art(form, name, image);
                row[QStringLiteral("artSize")] = QJsonArray{image.width(), image.height()};
            }
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            row[QStringLiteral("kind")] = QStringLiteral("text");
            row[QStringLiteral("text")] = label->text();
            // A font set in points reports a pixel size of -1, so its size is converted at 96
            // pixels per inch: 9 points give 9 * 96 / 72 = 12 pixels.
            const QFont font = label->font();
            row[QStringLiteral("font")] = QJsonObject{
                {QStringLiteral("family"), font.family()},
                {QStringLiteral("pixels"), font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * 96 / 72)},
                {QStringLiteral("bold"), font.bold()},
                {QStringLiteral("colour"), colourOf(label->palette().color(QPalette::WindowText))},
                {QStringLiteral("wrap"), label->wordWrap()},
                {QStringLiteral("centred"), bool(label->alignment() & Qt::AlignHCenter)}};
        } else if (qobject_cast<Shape*>(widget)) {
            // A shape is drawn as the window draws it, on nothing.
            row[QStringLiteral("kind")] = QStringLiteral("shape");
            row[QStringLiteral("art")] = art(form, name, rendered(widget));
        } else if (qobject_cast<Animation*>(widget)) {
            row[QStringLiteral("kind")] = QStringLiteral("animation");
            // Saves a single still: whatever the animation paints at this moment.
            row[QStringLiteral("art")] = art(form, name, rendered(widget));
        } else {
            // The list, the table and the search box: the page makes its own there.
            row[QStringLiteral("kind")] = QStringLiteral("widget");
            row[QStringLiteral("class")] = QString::fromLatin1(widget->metaObject()->className());
            row[QStringLiteral("label")] = widget->accessibleName();
            row[QStringLiteral("description")] = widget->accessibleDescription();
        }
        return row;
    }

    QJsonObject window(QWidget* form)
    {
        QJsonArray controls;
        // Only direct children are looked at. Objects that are not widgets and widgets without a
        // name are skipped, so a control needs an object name to reach the web edition.
        for (QObject* child : form->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget && !widget->objectName().isEmpty())
                controls.append(control(form->objectName(), widget));
        }
        return {{QStringLiteral("name"), form->objectName()},
                {QStringLiteral("size"), QJsonArray{form->width(), form->height()}},
                {QStringLiteral("background"), colourOf(form->palette().color(QPalette::Window))},
                {QStringLiteral("title"), form->windowTitle()},
                {QStringLiteral("role"), form->accessibleName()},
                {QStringLiteral("controls"), controls}};
    }

    static QImage rendered(QWidget* widget)
    {
        QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised memory, so it is cleared before anything is painted on
        // it.
        image.fill(Qt::transparent);
        // The flags leave out DrawWindowBackground, which render() includes by default; with it
        // the widget's background would fill the transparent parts.
        widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

private:
    Output& m_out;
};

} // namespace

QJsonObject exportLayout(const std::shared_ptr<const ContentFolder>& folder, Output& out, QStringList& problems)
{
    Services services;
    services.folder = folder;
    services.createMediaPlayer = [](const QString&, QObject* parent) { return new SilentPlayer(parent); };
    services.help = std::make_unique<NoHelp>();
    services.shell = std::make_unique<NoShell>();
    services.messages = std::make_unique<NoBoxes>();
    services.errors = std::make_unique<CollectedErrors>(problems);
    services.cursor = std::make_unique<NoCursor>();
    services.display = std::make_unique<LayoutDisplay>();
    services.printer = std::make_unique<NoPrinter>();
    services.termination = std::make_unique<NoEnd>();
    // The services are moved into the guide, so they have to be complete by here and the local is
    // not used again.
    Guide guide(std::move(services));
    guide.createWindows();

    Reader reader(out);
    QJsonObject windows;
    // The windows are read before any chapter starts, since startChapter() below changes Form4.
    // The result is keyed by object name, and QJsonObject sorts its keys, so the order of this
    // list is not kept.
    for (QWidget* form : std::initializer_list<QWidget*>{Form1, Form2, Form3, Form4, Form5, Form6, Form7})
        windows[form->objectName()] = reader.window(form);

    // What each chapter makes of the viewer: its title, the window's name for a screen reader,
    // its section panel (drawn when the chapter opens) and the links over it.
    QJsonArray chapters;
    // Every chapter is started in the same Form4, so all that is wanted from the window must be
    // read before the next pass.
    for (const content::Chapter& chapter : content::chapters()) {
        QStringList pageProblems;
        try {
            Form4->startChapter(chapter, 0);
        } catch (const FileError& error) {
            // The first page is drawn as the chapter starts; the rest of the start is the
            // catalogue's, and the page itself is reported where its picture is made.
            pageProblems << error.message();
        }
        QJsonArray links;
        for (int index = 0; index < 8; ++index) {
            // Index 0 is Label7 and index 7 is Label14, each paired with the chapter's link of the
            // same index. The label and page come from the catalogue, the description from the
            // control as the started chapter left it.
            auto* link = Form4->findChild<HotSpot*>(QStringLiteral("Label%1").arg(7 + index));
            const content::SectionLink& section = chapter.links[index];
            links.append(QJsonObject{{QStringLiteral("name"), link->objectName()},
                                     {QStringLiteral("page"), section.page},
                                     {QStringLiteral("label"), section.name ? QString::fromUtf8(section.name) : QString()},
                                     {QStringLiteral("description"), link->accessibleDescription()}});
        }
        // The panel number picks the control and also names its file: 5 gives Image5.
        const QString panel = QStringLiteral("Image%1").arg(chapter.panel);
        auto* panelPicture = Form4->findChild<Picture*>(panel);
        QJsonObject row{{QStringLiteral("id"), chapter.id},
                        {QStringLiteral("menuItem"), QString::fromLatin1(chapter.menuItem)},
                        {QStringLiteral("folder"), chapter.folderName()},
                        {QStringLiteral("title"), chapter.titleText()},
                        {QStringLiteral("indexName"), QString::fromUtf8(chapter.indexName)},
                        {QStringLiteral("pages"), chapter.pages},
                        {QStringLiteral("role"), Form4->accessibleName()},
                        {QStringLiteral("panel"), panel},
                        {QStringLiteral("panelArt"),
                         reader.art(QStringLiteral("Form4"), panel, panelPicture->image())},
                        {QStringLiteral("links"), links},
                        {QStringLiteral("lightsFilmAtStart"), chapter.lightsFilmAtStart},
                        {QStringLiteral("lightsPictureAtStart"), chapter.lightsPictureAtStart}};
        chapters.append(row);
    }

    // The film strip of the main menu: one period of its loop.
    const QImage strip = artwork(QStringLiteral(":/menu/filmstrip.svg"), QSize(384, 90));
    // The chapters are an array and so keep the catalogue's order, unlike the windows.
    return {{QStringLiteral("windows"), windows},
            {QStringLiteral("chapters"), chapters},
            {QStringLiteral("filmStrip"), reader.art(QStringLiteral("Form3"), QStringLiteral("filmstrip"), strip)},
            {QStringLiteral("filmArea"), rectOf(TForm4::kFilmArea)}};
}

} // namespace zetron::tool::web
