// Which motif pictures a topic: keyword rules over page headings and film names.
#include "Motifs.h"

#include <QList>
#include <QStringList>

#include <iterator>
#include <utility>

namespace zetron::demo {

namespace {

// What a topic is about, from its words. The first rule with a match wins, so the narrower
// subjects come first ("karta graficzna" before "złącza", "napęd ZIP" before "napęd").
// Words are compared without Polish diacritics, so they also match film names such as
// "m_glosnik.avi"; a trailing '*' matches any ending; words separated by a space must
// follow one another; a folder limits a rule to one chapter.
struct KeywordRule {
    const char* words;
    Motif motif;
    const char* folder = nullptr;
};

constexpr KeywordRule kRules[] = {
    // the beginnings
    {"lamp*", Motif::VacuumTube}, {"eniac", Motif::VacuumTube},
    {"tranzys*", Motif::Transistor},
    {"scalon*", Motif::Processor}, {"mikroprocesor*", Motif::Processor},
    {"zaczelo", Motif::Mainframe},
    // play and sound
    {"cd32", Motif::GameConsole}, {"acd32", Motif::GameConsole}, {"jaguar", Motif::GameConsole},
    {"konsol*", Motif::GameConsole},
    {"gamepad*", Motif::Gamepad}, {"kontroler*", Motif::Gamepad},
    {"kierownic*", Motif::SteeringWheel}, {"wolant", Motif::SteeringWheel},
    {"joystick*", Motif::Joystick}, {"kalibracj*", Motif::Joystick},
    {"subwoofer*", Motif::SpeakerSet}, {"przestrzenn*", Motif::SpeakerSet}, {"glos21", Motif::SpeakerSet},
    {"ustawienie glosnik*", Motif::SpeakerSet},
    {"glosnik*", Motif::Speaker}, {"glos20", Motif::Speaker},
    {"sluchaw*", Motif::Headphones}, {"sluch1", Motif::Headphones},
    {"mikrofon*", Motif::Microphone}, {"mikro", Motif::Microphone},
    // whole computers
    {"serwer*", Motif::Server},
    {"powerb*", Motif::Laptop}, {"przenosn*", Motif::Laptop}, {"laptop*", Motif::Laptop},
    {"notebook*", Motif::Laptop},
    {"pet", Motif::AllInOneComputer}, {"lisa", Motif::AllInOneComputer}, {"macintosh", Motif::AllInOneComputer},
    {"imac", Motif::AllInOneComputer}, {"sx", Motif::AllInOneComputer}, {"sx64", Motif::AllInOneComputer},
    {"ramac", Motif::HardDisk}, {"tward*", Motif::HardDisk},
    {"workbench", Motif::OperatingSystemWindow},
    {"zx*", Motif::HomeComputer}, {"spectrum", Motif::HomeComputer}, {"sinclair", Motif::HomeComputer},
    {"atari", Motif::HomeComputer}, {"a800", Motif::HomeComputer}, {"falcon*", Motif::HomeComputer},
    {"commodore", Motif::HomeComputer}, {"vic", Motif::HomeComputer}, {"amiga", Motif::HomeComputer},
    {"a600", Motif::HomeComputer}, {"amstrad", Motif::HomeComputer}, {"schneider", Motif::HomeComputer},
    {"cpc*", Motif::HomeComputer}, {"pcw", Motif::HomeComputer}, {"apple", Motif::HomeComputer},
    {"osobist*", Motif::HomeComputer}, {"rom", Motif::HomeComputer, "kt_05\\"},
    {"dos", Motif::OperatingSystemWindow},
    {"ibm", Motif::DesktopPc}, {"xt", Motif::DesktopPc}, {"klony", Motif::DesktopPc},
    {"wspolczesn*", Motif::DesktopPc}, {"wsp1", Motif::DesktopPc}, {"wybrac", Motif::DesktopPc, "kt_01\\"},
    // inside the case
    {"chlodz*", Motif::CpuCooler}, {"radia", Motif::CpuCooler}, {"radiator*", Motif::CpuCooler},
    {"went", Motif::CpuCooler}, {"wentylator*", Motif::CpuCooler},
    {"procesor*", Motif::Processor}, {"proc", Motif::Processor}, {"cpu", Motif::Processor},
    {"intel", Motif::Processor}, {"amd", Motif::Processor},
    {"kart* graficzn*", Motif::GraphicsCard}, {"grafika", Motif::GraphicsCard}, {"trojwymiar*", Motif::GraphicsCard},
    {"kg", Motif::GraphicsCard}, {"hgc", Motif::GraphicsCard}, {"dodatkowe zasilanie", Motif::GraphicsCard},
    {"rozdzielczosc", Motif::GraphicsCard, "kt_02\\"},
    {"kart* muzyczn*", Motif::SoundCard}, {"km", Motif::SoundCard}, {"midi", Motif::SoundCard},
    {"dzwiek*", Motif::SoundCard},
    {"sieciow*", Motif::NetworkCard}, {"ks", Motif::NetworkCard}, {"pcmcia", Motif::NetworkCard},
    {"ram", Motif::MemoryModule}, {"modul*", Motif::MemoryModule}, {"gniazda pamieci", Motif::MemoryModule},
    {"dimm", Motif::MemoryModule},
    // media that plug in
    {"moj komputer", Motif::FileExplorer},
    {"nagrywan*", Motif::OpticalDisc},
    {"zip", Motif::ZipDisk},
    {"flash", Motif::FlashDrive}, {"pamie* usb", Motif::FlashDrive},
    {"compactflash", Motif::MemoryCard}, {"sd", Motif::MemoryCard}, {"mmc", Motif::MemoryCard},
    {"smartmedia", Motif::MemoryCard}, {"xd", Motif::MemoryCard}, {"memory", Motif::MemoryCard},
    {"czytnik*", Motif::MemoryCard}, {"przejsciowk*", Motif::MemoryCard}, {"kart*", Motif::MemoryCard, "kt_04\\"},
    // leads and plugs
    {"przewod*", Motif::Cable}, {"kabl*", Motif::Cable}, {"kab", Motif::Cable}, {"eide", Motif::Cable},
    {"ide", Motif::Cable}, {"podlacz*", Motif::Cable}, {"podl", Motif::Cable}, {"zlacz*", Motif::Cable},
    {"sub", Motif::Cable}, {"dvi", Motif::Cable},
    // printers and scanners
    {"iglow*", Motif::DotMatrixPrinter}, {"igla", Motif::DotMatrixPrinter},
    {"laserow*", Motif::LaserPrinter}, {"toner*", Motif::LaserPrinter}, {"beben", Motif::LaserPrinter},
    {"tusz*", Motif::InkCartridge}, {"pojemnik*", Motif::InkCartridge}, {"termiczn*", Motif::InkCartridge},
    {"drukar*", Motif::Printer}, {"druk", Motif::Printer}, {"wydruk*", Motif::Printer},
    {"slajd*", Motif::SlideScanner}, {"slaj", Motif::SlideScanner}, {"negatyw*", Motif::SlideScanner},
    {"negat", Motif::SlideScanner},
    {"skan*", Motif::Scanner}, {"ocr", Motif::Scanner}, {"glebia", Motif::Scanner},
    {"jaka rozdzielczosc", Motif::Scanner, "kt_06\\"},
    // screens
    {"kineskop*", Motif::PictureTube}, {"maska", Motif::PictureTube}, {"plamk*", Motif::PictureTube},
    {"obr", Motif::PictureTube},
    {"lcd", Motif::LcdMonitor}, {"ciekl*", Motif::LcdMonitor}, {"tft", Motif::LcdMonitor},
    {"matryc*", Motif::LcdMonitor}, {"podswietl*", Motif::LcdMonitor}, {"piksel*", Motif::LcdMonitor},
    {"wyswietlacz*", Motif::LcdMonitor},
    {"crt", Motif::CrtMonitor}, {"monitor*", Motif::CrtMonitor}, {"osd", Motif::CrtMonitor},
    {"odswiezan*", Motif::CrtMonitor},
    // keyboard and mouse
    {"trackball*", Motif::Trackball}, {"track", Motif::Trackball},
    {"mysz*", Motif::Mouse}, {"rolk*", Motif::Mouse},
    {"klawiat*", Motif::Keyboard}, {"klaw", Motif::Keyboard}, {"klawisz*", Motif::Keyboard},
    {"enter", Motif::Keyboard}, {"kursor*", Motif::Keyboard},
    // drives and disks
    {"stacj*", Motif::DiskDrive}, {"napad*", Motif::DiskDrive}, {"naped*", Motif::DiskDrive},
    {"nap", Motif::DiskDrive}, {"nagrywark*", Motif::DiskDrive}, {"wnek*", Motif::DiskDrive},
    {"dyskiet*", Motif::Floppy}, {"525", Motif::Floppy}, {"dysk 3", Motif::Floppy}, {"fdd", Motif::Floppy},
    {"cd", Motif::OpticalDisc}, {"dvd", Motif::OpticalDisc}, {"plyt* cd", Motif::OpticalDisc},
    {"hdd", Motif::HardDisk}, {"dysk*", Motif::HardDisk}, {"winchester", Motif::HardDisk},
    {"partycj*", Motif::HardDisk}, {"zwork*", Motif::HardDisk}, {"pm", Motif::HardDisk},
    {"sata", Motif::Cable}, {"serial", Motif::Cable}, {"usb", Motif::Cable},
    // the board, the case and its power
    {"chipset*", Motif::Motherboard}, {"bios", Motif::Motherboard}, {"cmos", Motif::Motherboard},
    {"bateri*", Motif::Motherboard}, {"plyt* glown*", Motif::Motherboard}, {"pg", Motif::Motherboard},
    {"zasilacz*", Motif::PowerSupply}, {"zasil", Motif::PowerSupply}, {"zasilani*", Motif::PowerSupply},
    {"obudow*", Motif::PcCase}, {"ob", Motif::PcCase}, {"szkielet*", Motif::PcCase},
    {"panel* przedni*", Motif::PcCase},
    // the operating system
    {"eksplorator*", Motif::FileExplorer}, {"exp", Motif::FileExplorer}, {"plik*", Motif::FileExplorer},
    {"folder*", Motif::FileExplorer}, {"kosz", Motif::FileExplorer}, {"kopiowan*", Motif::FileExplorer},
    {"zaznaczan*", Motif::FileExplorer}, {"widok*", Motif::FileExplorer}, {"wyszukiwan*", Motif::FileExplorer},
    {"dokumenty", Motif::FileExplorer},
    {"instalowan*", Motif::ControlPanel}, {"panel", Motif::ControlPanel}, {"ustawien*", Motif::ControlPanel},
    {"tapet*", Motif::ControlPanel}, {"kompozycj*", Motif::ControlPanel}, {"konta", Motif::ControlPanel},
    {"aktywacj*", Motif::ControlPanel}, {"rozdzielczosc", Motif::ControlPanel, "kt_05\\"},
    {"start", Motif::StartMenu}, {"menu", Motif::StartMenu}, {"uruchamian*", Motif::StartMenu},
    {"pasek", Motif::StartMenu}, {"pas", Motif::StartMenu},
    {"tape", Motif::ControlPanel, "kt_05\\"}, {"rozdz", Motif::ControlPanel, "kt_05\\"},
};

struct ChapterDefault {
    const char* folder;
    Motif motif;
};

constexpr ChapterDefault kChapterDefaults[] = {
    {"kt_01\\", Motif::HomeComputer}, {"kt_02\\", Motif::Motherboard}, {"kt_03\\", Motif::Keyboard},
    {"kt_04\\", Motif::HardDisk}, {"kt_05\\", Motif::OperatingSystemWindow}, {"kt_06\\", Motif::Printer},
    {"kt_07\\", Motif::CrtMonitor}, {"kt_10\\", Motif::Joystick},
};

// Lower case without Polish diacritics: "Głośniki" -> "glosniki".
QString folded(const QString& text)
{
    QString result = text.toLower();
    static constexpr std::pair<char16_t, char16_t> kPlain[] = {
        {u'ą', u'a'}, {u'ć', u'c'}, {u'ę', u'e'}, {u'ł', u'l'}, {u'ń', u'n'},
        {u'ó', u'o'}, {u'ś', u's'}, {u'ź', u'z'}, {u'ż', u'z'},
    };
    for (QChar& ch : result) {
        for (const auto& [accented, plain] : kPlain) {
            if (ch == QChar(accented))
                ch = QChar(plain);
        }
    }
    return result;
}

QStringList words(const QString& text)
{
    QStringList result;
    QString current;
    for (const QChar ch : folded(text)) {
        if (ch.isLetterOrNumber()) {
            current += ch;
        } else if (!current.isEmpty()) {
            result.append(current);
            current.clear();
        }
    }
    if (!current.isEmpty())
        result.append(current);
    // a film or picture name ends in its file type, which says nothing about the topic
    if (result.size() > 1 && (result.last() == u"avi" || result.last() == u"bmp"))
        result.removeLast();
    return result;
}

bool wordMatches(const QString& pattern, const QString& word)
{
    if (pattern.endsWith(u'*'))
        return word.startsWith(QStringView(pattern).chopped(1));
    return word == pattern;
}

bool ruleMatches(const QStringList& pattern, const QStringList& topic)
{
    for (qsizetype start = 0; start + pattern.size() <= topic.size(); ++start) {
        qsizetype i = 0;
        while (i < pattern.size() && wordMatches(pattern.at(i), topic.at(start + i)))
            ++i;
        if (i == pattern.size())
            return true;
    }
    return false;
}

} // namespace

Motif motifFor(const QString& chapterFolder, const QString& topic)
{
    // The patterns are split once; a function-local static is safe for the drawing threads.
    static const QList<QStringList> patterns = [] {
        QList<QStringList> list;
        for (const KeywordRule& rule : kRules)
            list.append(folded(QString::fromUtf8(rule.words)).split(u' '));
        return list;
    }();

    const QStringList topicWords = words(topic);
    for (qsizetype i = 0; i < std::ssize(kRules); ++i) {
        const KeywordRule& rule = kRules[i];
        if (rule.folder && chapterFolder.compare(QLatin1String(rule.folder), Qt::CaseInsensitive) != 0)
            continue;
        if (ruleMatches(patterns.at(i), topicWords))
            return rule.motif;
    }
    for (const ChapterDefault& chapter : kChapterDefaults) {
        if (chapterFolder.compare(QLatin1String(chapter.folder), Qt::CaseInsensitive) == 0)
            return chapter.motif;
    }
    return Motif::DesktopPc;
}

} // namespace zetron::demo
