// The scripts of the page films, grouped by chapter in the order of the film table.
#include "FilmScripts.h"

#include <algorithm>
#include <array>

namespace zetron::demo {

namespace {

// Each row holds the film's file name, a short title and the sentences about it, matched to
// FilmScript's members by position, so their order must not change. to_array counts the rows, so
// adding one needs no other edit. Neighbouring literals are joined with nothing between them,
// which is why a piece that breaks off between words ends in a space. Many numbers in the
// sentences are written as words: the row titled "ZX Spectrum 128" says "sto dwadzieścia osiem".
// File names should be unique, since a search stops at the first match.
constexpr std::array kScripts = std::to_array<FilmScript>({
    // History of computers
    {"h_lampy.avi", "Lampy elektronowe",
     "Pierwsze komputery budowano z tysięcy lamp elektronowych. Zajmowały całe sale, "
     "a przepalone lampy trzeba było ciągle wymieniać."},
    {"tranzys.avi", "Tranzystor",
     "Tranzystor zastąpił lampę elektronową. Był mniejszy, tańszy i trwalszy, więc komputery "
     "stały się mniejsze i szybsze."},
    {"h_zx48.avi", "ZX Spectrum 48K",
     "Mały ZX Spectrum miał gumową klawiaturę i łączył się z telewizorem. Programy wczytywano "
     "z magnetofonu kasetowego."},
    {"h_zx128+.avi", "ZX Spectrum 128 i modele z plusem",
     "Modele Spectrum z plusem w nazwie miały szarą obudowę, porządną klawiaturę i sto "
     "dwadzieścia osiem kilobajtów pamięci."},
    {"h_a800.avi", "Atari 800",
     "Atari osiemset w jasnej obudowie słynęło z kolorowej grafiki i dobrego dźwięku. "
     "Programy wkładano do niego na kartridżach."},
    {"h_falcon.avi", "Atari Falcon030",
     "Falcon był ostatnim komputerem firmy Atari. Cenili go muzycy, bo miał osobny procesor "
     "do obróbki dźwięku."},
    {"h_jaguar.avi", "Konsola Atari Jaguar",
     "Czarna konsola Jaguar z początku lat dziewięćdziesiątych miała gniazdo na "
     "kartridże i kontroler z klawiaturką numeryczną."},
    {"h_pet.avi", "Commodore PET",
     "Commodore PET miał w jednej obudowie klawiaturę, monitor i magnetofon. Trafiał głównie "
     "do szkół i biur."},
    {"h_sx64.avi", "Commodore SX-64",
     "SX-64 to przenośna wersja Commodore sześćdziesiąt cztery, z małym kolorowym monitorem "
     "i stacją dyskietek w obudowie."},
    {"h_a600.avi", "Amiga 600",
     "Amiga sześćset była małym komputerem bez klawiatury numerycznej. Miała gniazdo kart "
     "rozszerzeń i miejsce na dysk twardy."},
    {"h_acd32.avi", "Amiga CD32",
     "Amiga CD32 była konsolą do gier zbudowaną na podstawie Amigi. Gry wczytywała z płyt "
     "kompaktowych."},
    {"h_cpc664.avi", "Amstrad CPC 664",
     "Amstrad CPC sześćset sześćdziesiąt cztery miał wbudowaną stację dyskietek. Sprzedawano "
     "go razem z monitorem, który zasilał cały komputer."},
    {"h_powerb.avi", "Apple PowerBook",
     "PowerBook to seria przenośnych komputerów firmy Apple. Już pierwsze modele miały kulkę "
     "sterującą przed klawiaturą."},
    {"h_ramac.avi", "IBM 305 RAMAC",
     "Komputer RAMAC z tysiąc dziewięćset pięćdziesiątego szóstego roku miał pierwszy dysk "
     "twardy, złożony z pięćdziesięciu talerzy."},
    {"h_serwer.avi", "Serwer",
     "Serwer udostępnia pliki i programy innym komputerom w sieci. Pracuje bez przerwy "
     "i często ma kilka dysków."},
    {"h_wsp1.avi", "Współczesny komputer PC",
     "Typowy zestaw komputerowy to obudowa z podzespołami, monitor, klawiatura, mysz i "
     "głośniki."},

    // Interior of the PC
    {"pg_wstep.avi", "Płyta główna",
     "Płyta główna łączy procesor, pamięć, karty rozszerzeń i napędy. Zasilacz dostarcza jej "
     "prądu przez duże złącze."},
    {"pg_ogol.avi", "Płyta główna – widok ogólny",
     "Na płycie głównej widać gniazdo procesora, gniazda pamięci, złącza kart rozszerzeń "
     "i złącza napędów."},
    {"pg_podst.avi", "Gniazdo procesora",
     "Podnosimy dźwignię gniazda, wkładamy procesor zgodnie z oznaczonym narożnikiem "
     "i opuszczamy dźwignię."},
    {"pg_eide.avi", "Złącza EIDE",
     "Do każdego złącza EIDE na płycie głównej można podłączyć taśmą dwa urządzenia, "
     "na przykład dysk i napęd CD-ROM."},
    {"pg_sata.avi", "Złącza Serial ATA",
     "Złącza Serial ATA są małe i płaskie. Każdy dysk ma własny, cienki przewód."},
    {"pg_zlacza.avi", "Złącza na tylnej ściance",
     "Z tyłu komputera są złącza płyty głównej: gniazda klawiatury i myszy, porty USB i "
     "gniazda dźwiękowe."},
    {"proc_intel.avi", "Procesory Intel",
     "Firma Intel produkuje procesory do komputerów PC od samego początku. Znane serie "
     "to Pentium i tańszy Celeron."},
    {"proc_amd.avi", "Procesory AMD",
     "Firma AMD jest głównym konkurentem Intela. Jej procesory Athlon i Sempron wymagają "
     "własnych płyt głównych."},
    {"proc_radia.avi", "Radiator procesora",
     "Procesor mocno się nagrzewa, dlatego przykrywa się go radiatorem z wentylatorem, "
     "na cienkiej warstwie pasty termoprzewodzącej."},
    {"kg_hgc.avi", "Karta graficzna Hercules",
     "Karta Hercules wyświetlała jednokolorowy obraz w wysokiej jak na tamte czasy "
     "rozdzielczości."},
    {"kg_zlacza.avi", "Złącza karty graficznej",
     "Karta graficzna ma złącza monitora: analogowe D-Sub i cyfrowe DVI, a często także "
     "wyjście telewizyjne."},
    {"km_plyta.avi", "Dźwięk zintegrowany z płytą",
     "W wielu komputerach układ dźwiękowy jest wbudowany w płytę główną, a jego gniazda są "
     "z tyłu obudowy."},
    {"km_x2.avi", "Rozbudowana karta muzyczna",
     "Rozbudowana karta muzyczna ma dodatkowy panel z gniazdami, montowany we wnęce "
     "obudowy przeznaczonej na napęd."},
    {"ks_gniazda.avi", "Gniazdo sieciowe RJ-45",
     "Wtyk kabla sieciowego wkładamy do gniazda karty aż do kliknięcia zatrzasku. Świecąca "
     "dioda oznacza, że połączenie działa."},
    {"ks_pcmcia.avi", "Karta sieciowa PCMCIA",
     "Do komputera przenośnego można dołożyć kartę sieciową PCMCIA. Wsuwa się ją do gniazda "
     "z boku obudowy."},
    {"nap_fdd.avi", "Stacja dyskietek",
     "Stacja dyskietek trzy i pół cala odczytuje i zapisuje dyskietki. Z płytą główną łączy "
     "ją szeroka taśma."},
    {"ob_ogol.avi", "Obudowa komputera",
     "Obudowa chroni podzespoły komputera. Z przodu są wnęki na napędy i przyciski, z tyłu "
     "zasilacz i złącza."},
    {"ob_rodzaj.avi", "Rodzaje obudów",
     "Obudowy bywają stojące, czyli wieże różnej wysokości, oraz leżące. Do domu najczęściej "
     "wybiera się wieżę."},
    {"ob_szkiel.avi", "Szkielet obudowy",
     "Po zdjęciu bocznej ściany widać metalowy szkielet obudowy z klatkami na napędy "
     "i miejscem na płytę główną."},
    {"ob_przew.avi", "Przewody panelu przedniego",
     "Przewody od przycisków i lampek panelu przedniego podłączamy do opisanych styków "
     "na płycie głównej."},
    {"ob_plyta.avi", "Montaż płyty głównej",
     "Płytę główną przykręca się na metalowych kołkach dystansowych, tak by nigdzie nie "
     "dotykała blachy obudowy."},
    {"ob_zasil.avi", "Zasilacz",
     "Zasilacz zamienia napięcie z sieci na niskie napięcia potrzebne podzespołom. Jego moc "
     "musi wystarczyć dla całego komputera."},

    // Keyboard and mouse
    {"klaw_typy.avi", "Rodzaje klawiatur",
     "Są klawiatury zwykłe, ergonomiczne o wygiętym układzie i multimedialne z dodatkowymi "
     "klawiszami."},
    {"klaw_ster.avi", "Klawisze sterujące",
     "Klawisze Control, Alt i Shift działają razem z innymi klawiszami. Wciśnięte wspólnie "
     "wywołują polecenia programu."},
    {"klaw_tab.avi", "Klawisz tabulacji",
     "Klawisz Tab przesuwa kursor do następnego pola okna albo do następnego punktu "
     "tabulacji w tekście."},
    {"klaw_kab.avi", "Podłączenie klawiatury",
     "Klawiaturę podłączamy do fioletowego gniazda z tyłu komputera albo do portu USB."},
    {"mysz_rol.avi", "Rolka myszy",
     "Rolką między przyciskami myszy przewijamy dokumenty i strony bez sięgania po pasek "
     "przewijania."},
    {"mysz.avi", "Budowa myszy",
     "W myszy mechaniczno-optycznej kulka obraca dwa wałki, a czujniki światła zamieniają "
     "ich obroty na ruch kursora."},
    {"mysz_r.avi", "Mysz bezprzewodowa",
     "Mysz bezprzewodowa nie ma kabla. Sygnał do komputera wysyła drogą radiową, a "
     "zasilają ją baterie."},
    {"mysz_b.avi", "Radiowa mysz w praktyce",
     "Podłączamy odbiornik do komputera, wkładamy baterie do myszy i naciskamy przyciski "
     "połączenia na odbiorniku i na myszy."},
    {"track_opt.avi", "Trackball optyczny",
     "W trackballu obracamy kulkę palcem, a urządzenie stoi w miejscu. Czujnik optyczny "
     "dokładnie odczytuje ruch kulki."},
    {"mysz_podl.avi", "Podłączenie myszy",
     "Mysz podłączamy do zielonego gniazda z tyłu komputera albo do portu USB."},

    // Mass storage
    {"pm_525.avi", "Dyskietka 5,25 cala",
     "Dyskietka pięć i ćwierć cala miała miękką kopertę z okienkiem, przez które głowica "
     "dotykała nośnika."},
    {"pm_hdd.avi", "Pierwsze dyski twarde",
     "Pierwsze dyski twarde komputerów osobistych mieściły około dziesięciu megabajtów. "
     "Były duże, głośne i wrażliwe na wstrząsy."},
    {"dysk_3.avi", "Dyskietka 3,5 cala",
     "Dyskietka trzy i pół cala ma sztywną obudowę i metalową zasuwkę. Przełącznik w rogu "
     "chroni ją przed zapisem."},
    {"form_fdd.avi", "Formatowanie dyskietki",
     "Klikamy prawym przyciskiem ikonę dyskietki w oknie Mój komputer i wybieramy polecenie "
     "Formatuj. Formatowanie usuwa wszystkie dane."},
    {"do_stacji.avi", "Wkładanie dyskietki",
     "Dyskietkę wkładamy do stacji zasuwką do przodu i etykietą do góry, aż zatrzaśnie się "
     "w środku."},
    {"hdd_ogol.avi", "Dysk twardy",
     "Dysk twardy przechowuje system, programy i dane. W jego szczelnej obudowie obracają "
     "się talerze, a nad nimi unoszą się głowice."},
    {"hdd_kable.avi", "Przewody dysku twardego",
     "Dysk łączy się z komputerem szeroką taśmą sygnałową i przewodem zasilającym "
     "z czterostykową wtyczką."},
    {"hdd_eide.avi", "Zworka dysku EIDE",
     "Zworka z tyłu dysku ustala, czy dysk jest urządzeniem głównym, czyli master, "
     "czy podrzędnym, czyli slave."},
    {"hdd_splyta.avi", "Podłączenie dysku do płyty głównej",
     "Drugi koniec taśmy wkładamy do złącza IDE na płycie głównej. Dysk z systemem "
     "podłączamy do pierwszego kanału."},
    {"hdd_sata.avi", "Dysk Serial ATA",
     "Dysk Serial ATA ma małe, płaskie złącze danych i szersze złącze zasilania. "
     "Nie trzeba w nim ustawiać zworek."},
    {"zip.avi", "Dysk ZIP",
     "Dysk ZIP wygląda jak gruba dyskietka, ale mieści sto, a w nowszych wersjach nawet "
     "siedemset pięćdziesiąt megabajtów."},
    {"zip_naped.avi", "Napęd ZIP",
     "Napęd ZIP bywa wbudowany w komputer albo podłączany z zewnątrz. Dysk wysuwa się "
     "przyciskiem na przedniej ściance."},
    {"karty_sd.avi", "Karty SD i MMC",
     "Karty MMC i SD mają ten sam kształt, ale karta SD jest nieco grubsza i ma "
     "przełącznik blokady zapisu."},
    {"karty_sm.avi", "Karty SmartMedia i xD",
     "Cienkie karty SmartMedia i xD nie mają własnego sterownika. Zapisem zajmuje się "
     "urządzenie, w którym pracują."},
    {"czytnik.avi", "Czytnik kart pamięci",
     "Czytnik kart podłączamy do portu USB. Włożona karta pojawia się w systemie jako "
     "kolejny dysk."},
    {"flash_usb.avi", "Pamięć Flash USB",
     "Pamięć Flash USB to nośnik wielkości breloczka. Po włożeniu do portu USB od razu "
     "można kopiować pliki."},
    {"flash_prz.avi", "Podłączanie pamięci USB",
     "Pamięć wkładamy do portu USB, a przed wyjęciem zatrzymujemy ją ikoną bezpiecznego "
     "usuwania sprzętu."},

    // Operating system
    {"sys_cpc.avi", "System w pamięci ROM",
     "Domowy Amstrad CPC miał system zapisany w pamięci stałej. Po włączeniu od razu "
     "czekał na polecenia z klawiatury."},
    {"sys_box.avi", "Okna w systemie Windows",
     "Po dwukrotnym kliknięciu ikony otwiera się okno, które można przesunąć, "
     "powiększyć, zmniejszyć i zamknąć."},
    {"w98_elem.avi", "Elementy okna",
     "Okno ma pasek tytułu, menu, przyciski minimalizacji, maksymalizacji i zamykania "
     "oraz obramowanie."},
    {"sys_bal.avi", "Dymki podpowiedzi",
     "Gdy zatrzymamy wskaźnik myszy nad ikoną, pojawia się dymek z krótką podpowiedzią."},
    {"sys_pas.avi", "Pasek zadań",
     "Pasek zadań zawiera przycisk Start, przyciski otwartych okien i zegar. Kliknięcie "
     "przycisku okna przenosi je na wierzch."},
    {"w98_rozm.avi", "Zmiana rozmiaru okna",
     "Rozmiar okna zmieniamy, przeciągając myszą jego krawędź albo narożnik."},
    {"sys_fdd.avi", "Dyskietka w Windows",
     "Plik zapisujemy na dyskietce, wybierając stację A, a odczytujemy go, otwierając ją "
     "w oknie Mój komputer."},
    {"exp_win.avi", "Eksplorator Windows",
     "Eksplorator Windows pokazuje po lewej drzewo folderów, a po prawej zawartość "
     "wybranego folderu."},
    {"exp_win1.avi", "Kopiowanie i przenoszenie plików",
     "W Eksploratorze plik kopiujemy lub przenosimy, przeciągając go do innego folderu "
     "albo poleceniami z menu Edycja."},
    {"w98_tape.avi", "Tapeta pulpitu",
     "Tapetę pulpitu zmieniamy we właściwościach ekranu: wybieramy obrazek z listy "
     "i klikamy OK."},
    {"xp_rozmiar.avi", "Rozmiar okna w Windows XP",
     "W Windows XP rozmiar okna zmienia się tak samo, przeciągając jego krawędź lub "
     "narożnik."},
    {"xp_suwak.avi", "Paski przewijania",
     "Gdy zawartość nie mieści się w oknie, pojawia się pasek przewijania. Przesuwając "
     "suwak, oglądamy dalszą część."},
    {"xp_messenger.avi", "Windows Messenger",
     "Windows Messenger to komunikator wbudowany w system. Jeśli go nie używamy, możemy "
     "wyłączyć jego samoczynne uruchamianie."},
    {"xp_rozdz.avi", "Rozdzielczość ekranu",
     "Rozdzielczość ekranu ustawiamy we właściwościach ekranu. Im jest wyższa, tym więcej "
     "mieści się na ekranie."},
    {"xp_panel.avi", "Panel sterowania",
     "Panel sterowania zbiera w jednym miejscu ustawienia ekranu, myszy, drukarek, dźwięku "
     "i kont użytkowników."},

    // Printer and scanner
    {"druk_igla.avi", "Drukarka igłowa",
     "W drukarce igłowej igły głowicy uderzają przez taśmę barwiącą w papier. Drukuje "
     "głośno, ale tanio."},
    {"druk_atram.avi", "Drukarka atramentowa",
     "Drukarka atramentowa tworzy obraz z drobnych kropelek tuszu wystrzeliwanych "
     "z dysz głowicy."},
    {"druk_tusz.avi", "Wymiana pojemnika z tuszem",
     "Otwieramy pokrywę, czekamy, aż głowica się zatrzyma, i wciskamy nowy pojemnik "
     "z tuszem aż do kliknięcia."},
    {"laserowa.avi", "Drukarka laserowa",
     "Laser rysuje obraz na światłoczułym bębnie. Toner przechodzi z bębna na papier "
     "i zostaje utrwalony ciepłem."},
    {"toner.avi", "Toner i bęben",
     "Gdy wydruki bledną, wymieniamy kasetę z tonerem. Nową kasetę przed włożeniem "
     "delikatnie kołyszemy."},
    {"druk_podl.avi", "Podłączenie drukarki",
     "Drukarkę podłączamy do portu równoległego albo do portu USB, a potem instalujemy "
     "jej sterownik."},
    {"skan_plas.avi", "Skaner płaski",
     "Dokument kładziemy na szybie skanera. Pod szybą przesuwa się lampa z czujnikiem, "
     "który odczytuje obraz linia po linii."},
    {"skan_negat.avi", "Skanowanie negatywów",
     "Skaner z podświetleniem w pokrywie odczytuje negatywy i slajdy włożone do specjalnej "
     "ramki."},
    {"skan_slaj.avi", "Skaner do slajdów",
     "Skaner do slajdów odczytuje małe przezrocza z bardzo dużą rozdzielczością, więc "
     "z małej klatki powstaje duże zdjęcie."},
    {"skan_tyl.avi", "Podłączenie skanera",
     "Z tyłu skanera są gniazdo zasilania i złącze USB. Wiele skanerów ma też blokadę "
     "głowicy na czas transportu."},

    // Monitor
    {"crt_ogol.avi", "Monitor CRT",
     "Monitor CRT ma w środku kineskop, czyli dużą lampę próżniową. Jest głęboki i ciężki, "
     "ale wiernie oddaje kolory."},
    {"crt_osd.avi", "Menu ekranowe OSD",
     "Przyciski na przedniej ściance monitora otwierają menu ekranowe, w którym ustawiamy "
     "jasność, kontrast i położenie obrazu."},
    {"crt_obr.avi", "Jak powstaje obraz",
     "Strumień elektronów przebiega ekran kineskopu linia po linii i rozświetla czerwone, "
     "zielone i niebieskie plamki luminoforu."},
    {"crt_podl.avi", "Podłączenie monitora CRT",
     "Monitor łączymy z kartą graficzną przewodem z wtykiem D-Sub, a śruby wtyku "
     "dokręcamy palcami."},
    {"lcd_ogol.avi", "Wyświetlacz LCD",
     "Wyświetlacz LCD jest płaski i lekki. Ciekłe kryształy przepuszczają albo zatrzymują "
     "światło lampy podświetlającej."},
    {"lcd_tyl.avi", "Tył wyświetlacza LCD",
     "Z tyłu wyświetlacza LCD są gniazdo zasilania, złącze analogowe D-Sub i często "
     "cyfrowe złącze DVI."},
    {"lcd_podl.avi", "Złącze DVI",
     "Wyświetlacz LCD najlepiej podłączyć cyfrowym złączem DVI. Obraz jest wtedy "
     "ostrzejszy niż przez złącze analogowe."},

    // Multimedia
    {"m_wolant.avi", "Kierownica do gier",
     "Kierownica z pedałami zmienia wyścigi samochodowe w prawdziwą jazdę. Mocuje się ją "
     "do blatu biurka."},
    {"m_glosnik.avi", "Jak działa głośnik",
     "Prąd płynący przez cewkę w polu magnesu porusza membranę głośnika, a drgająca "
     "membrana wytwarza dźwięk."},
    {"m_glos20.avi", "Zestaw głośników 2.0",
     "Zestaw dwa zero to dwa głośniki, lewy i prawy, ustawione po obu stronach monitora."},
    {"m_glos21.avi", "Zestaw głośników 2.1",
     "Zestaw dwa jeden ma dwa małe głośniki i subwoofer, który odtwarza niskie tony."},
    {"m_sluchawki.avi", "Słuchawki",
     "Słuchawki podłączamy do zielonego gniazda karty dźwiękowej albo do gniazda "
     "z przodu obudowy. Nie słuchajmy zbyt głośno."},
    {"m_mikro.avi", "Mikrofon",
     "Mikrofon podłączamy do różowego gniazda karty dźwiękowej. Przyda się do rozmów "
     "przez internet i nagrywania głosu."},
});

} // namespace

// Gives a view of the whole table in its written order, without copying. The table is a constant
// with static storage, so the view and pointers to its rows stay valid as long as the program
// runs.
std::span<const FilmScript> filmScripts()
{
    // The array converts to a span that takes its length from the array's type, so the view
    // follows the table when rows are added.
    return kScripts;
}

// Finds a row by going through the table from the top; null means that no row has this file name,
// and the caller has to check for it. The pointer leads into the table itself, so it must not be
// deleted. The name has to be given as the rows have it, in lower case, with the extension and
// without a folder: "h_zx48.avi" is found, while "H_ZX48.AVI" and "mov\h_zx48.avi" are not.
const FilmScript* filmScriptFor(const QString& file)
{
    // Converted once, ahead of the search, rather than for each row. The lambda refers to these
    // bytes, so they have to outlive the search.
    const QByteArray name = file.toUtf8();
    // The whole name is compared, with no patterns or prefixes, so the plus in "h_zx128+.avi" is
    // an ordinary character and "mysz.avi" does not match "mysz_r.avi". For "tranzys.avi" the
    // first row fails and the second ends the search.
    const auto found = std::find_if(kScripts.begin(), kScripts.end(), [&](const FilmScript& script) {
        return name == script.file;
    });
    // The end iterator refers to no row and must not be dereferenced, so it is turned into null
    // first; for a match, `&*` makes a plain pointer out of the iterator.
    return found == kScripts.end() ? nullptr : &*found;
}

} // namespace zetron::demo
