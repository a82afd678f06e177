// Which chapter pages come with a film and which with an extra picture.
#include "MediaTables.h"

#include <array>

namespace zetron::content {

namespace {

// Chapter folder, page number, film file (inside "mov\" or "mov_spk\").
constexpr FilmEntry kFilms[] = {
    {.folder = "kt_01\\", .page = 2, .file = "h_lampy.avi"},
    {.folder = "kt_01\\", .page = 3, .file = "tranzys.avi"},
    {.folder = "kt_01\\", .page = 8, .file = "h_zx48.avi"},
    {.folder = "kt_01\\", .page = 9, .file = "h_zx128+.avi"},
    {.folder = "kt_01\\", .page = 10, .file = "h_a800.avi"},
    {.folder = "kt_01\\", .page = 13, .file = "h_falcon.avi"},
    {.folder = "kt_01\\", .page = 14, .file = "h_jaguar.avi"},
    {.folder = "kt_01\\", .page = 15, .file = "h_pet.avi"},
    {.folder = "kt_01\\", .page = 17, .file = "h_sx64.avi"},
    {.folder = "kt_01\\", .page = 19, .file = "h_a600.avi"},
    {.folder = "kt_01\\", .page = 20, .file = "h_acd32.avi"},
    {.folder = "kt_01\\", .page = 22, .file = "h_cpc664.avi"},
    {.folder = "kt_01\\", .page = 27, .file = "h_powerb.avi"},
    {.folder = "kt_01\\", .page = 29, .file = "h_ramac.avi"},
    {.folder = "kt_01\\", .page = 32, .file = "h_serwer.avi"},
    {.folder = "kt_01\\", .page = 35, .file = "h_wsp1.avi"},
    {.folder = "kt_02\\", .page = 1, .file = "pg_wstep.avi"},
    {.folder = "kt_02\\", .page = 2, .file = "pg_ogol.avi"},
    {.folder = "kt_02\\", .page = 5, .file = "pg_podst.avi"},
    {.folder = "kt_02\\", .page = 7, .file = "pg_eide.avi"},
    {.folder = "kt_02\\", .page = 8, .file = "pg_sata.avi"},
    {.folder = "kt_02\\", .page = 9, .file = "pg_zlacza.avi"},
    {.folder = "kt_02\\", .page = 17, .file = "proc_intel.avi"},
    {.folder = "kt_02\\", .page = 18, .file = "proc_amd.avi"},
    {.folder = "kt_02\\", .page = 19, .file = "proc_radia.avi"},
    {.folder = "kt_02\\", .page = 23, .file = "kg_hgc.avi"},
    {.folder = "kt_02\\", .page = 25, .file = "kg_zlacza.avi"},
    {.folder = "kt_02\\", .page = 34, .file = "km_plyta.avi"},
    {.folder = "kt_02\\", .page = 35, .file = "km_x2.avi"},
    {.folder = "kt_02\\", .page = 38, .file = "ks_gniazda.avi"},
    {.folder = "kt_02\\", .page = 40, .file = "ks_pcmcia.avi"},
    {.folder = "kt_02\\", .page = 42, .file = "nap_fdd.avi"},
    {.folder = "kt_02\\", .page = 45, .file = "ob_ogol.avi"},
    {.folder = "kt_02\\", .page = 46, .file = "ob_rodzaj.avi"},
    {.folder = "kt_02\\", .page = 47, .file = "ob_szkiel.avi"},
    {.folder = "kt_02\\", .page = 48, .file = "ob_przew.avi"},
    {.folder = "kt_02\\", .page = 49, .file = "ob_plyta.avi"},
    {.folder = "kt_02\\", .page = 50, .file = "ob_zasil.avi"},
    {.folder = "kt_03\\", .page = 1, .file = "klaw_typy.avi"},
    {.folder = "kt_03\\", .page = 3, .file = "klaw_ster.avi"},
    {.folder = "kt_03\\", .page = 4, .file = "klaw_tab.avi"},
    {.folder = "kt_03\\", .page = 7, .file = "klaw_kab.avi"},
    {.folder = "kt_03\\", .page = 9, .file = "mysz_rol.avi"},
    {.folder = "kt_03\\", .page = 10, .file = "mysz.avi"},
    {.folder = "kt_03\\", .page = 12, .file = "mysz_r.avi"},
    {.folder = "kt_03\\", .page = 13, .file = "mysz_b.avi"},
    {.folder = "kt_03\\", .page = 16, .file = "track_opt.avi"},
    {.folder = "kt_03\\", .page = 17, .file = "mysz_podl.avi"},
    {.folder = "kt_04\\", .page = 1, .file = "pm_525.avi"},
    {.folder = "kt_04\\", .page = 2, .file = "pm_hdd.avi"},
    {.folder = "kt_04\\", .page = 3, .file = "dysk_3.avi"},
    {.folder = "kt_04\\", .page = 6, .file = "form_fdd.avi"},
    {.folder = "kt_04\\", .page = 7, .file = "nap_fdd.avi"},
    {.folder = "kt_04\\", .page = 8, .file = "do_stacji.avi"},
    {.folder = "kt_04\\", .page = 9, .file = "hdd_ogol.avi"},
    {.folder = "kt_04\\", .page = 15, .file = "hdd_kable.avi"},
    {.folder = "kt_04\\", .page = 16, .file = "hdd_eide.avi"},
    {.folder = "kt_04\\", .page = 17, .file = "hdd_splyta.avi"},
    {.folder = "kt_04\\", .page = 18, .file = "hdd_sata.avi"},
    {.folder = "kt_04\\", .page = 19, .file = "zip.avi"},
    {.folder = "kt_04\\", .page = 20, .file = "zip_naped.avi"},
    {.folder = "kt_04\\", .page = 38, .file = "karty_sd.avi"},
    {.folder = "kt_04\\", .page = 39, .file = "karty_sm.avi"},
    {.folder = "kt_04\\", .page = 41, .file = "czytnik.avi"},
    {.folder = "kt_04\\", .page = 43, .file = "flash_usb.avi"},
    {.folder = "kt_04\\", .page = 44, .file = "flash_prz.avi"},
    {.folder = "kt_05\\", .page = 2, .file = "sys_cpc.avi"},
    {.folder = "kt_05\\", .page = 7, .file = "sys_box.avi"},
    {.folder = "kt_05\\", .page = 8, .file = "w98_elem.avi"},
    {.folder = "kt_05\\", .page = 11, .file = "sys_bal.avi"},
    {.folder = "kt_05\\", .page = 13, .file = "sys_pas.avi"},
    {.folder = "kt_05\\", .page = 17, .file = "w98_rozm.avi"},
    {.folder = "kt_05\\", .page = 23, .file = "sys_fdd.avi"},
    {.folder = "kt_05\\", .page = 26, .file = "form_fdd.avi"},
    {.folder = "kt_05\\", .page = 28, .file = "exp_win.avi"},
    {.folder = "kt_05\\", .page = 29, .file = "exp_win1.avi"},
    {.folder = "kt_05\\", .page = 32, .file = "w98_tape.avi"},
    {.folder = "kt_05\\", .page = 45, .file = "xp_rozmiar.avi"},
    {.folder = "kt_05\\", .page = 46, .file = "xp_suwak.avi"},
    {.folder = "kt_05\\", .page = 48, .file = "xp_messenger.avi"},
    {.folder = "kt_05\\", .page = 49, .file = "xp_rozdz.avi"},
    {.folder = "kt_05\\", .page = 51, .file = "xp_panel.avi"},
    {.folder = "kt_06\\", .page = 2, .file = "druk_igla.avi"},
    {.folder = "kt_06\\", .page = 3, .file = "druk_atram.avi"},
    {.folder = "kt_06\\", .page = 4, .file = "druk_tusz.avi"},
    {.folder = "kt_06\\", .page = 8, .file = "laserowa.avi"},
    {.folder = "kt_06\\", .page = 10, .file = "toner.avi"},
    {.folder = "kt_06\\", .page = 11, .file = "druk_podl.avi"},
    {.folder = "kt_06\\", .page = 16, .file = "skan_plas.avi"},
    {.folder = "kt_06\\", .page = 17, .file = "skan_negat.avi"},
    {.folder = "kt_06\\", .page = 21, .file = "skan_slaj.avi"},
    {.folder = "kt_06\\", .page = 22, .file = "skan_tyl.avi"},
    {.folder = "kt_07\\", .page = 1, .file = "crt_ogol.avi"},
    {.folder = "kt_07\\", .page = 2, .file = "crt_osd.avi"},
    {.folder = "kt_07\\", .page = 3, .file = "crt_obr.avi"},
    {.folder = "kt_07\\", .page = 8, .file = "crt_podl.avi"},
    {.folder = "kt_07\\", .page = 9, .file = "lcd_ogol.avi"},
    {.folder = "kt_07\\", .page = 16, .file = "lcd_tyl.avi"},
    {.folder = "kt_07\\", .page = 17, .file = "lcd_podl.avi"},
    {.folder = "kt_10\\", .page = 3, .file = "m_wolant.avi"},
    {.folder = "kt_10\\", .page = 6, .file = "m_glosnik.avi"},
    {.folder = "kt_10\\", .page = 7, .file = "m_glos20.avi"},
    {.folder = "kt_10\\", .page = 10, .file = "m_glos21.avi"},
    {.folder = "kt_10\\", .page = 13, .file = "m_sluchawki.avi"},
    {.folder = "kt_10\\", .page = 16, .file = "m_mikro.avi"},
};

// Chapter folder, page number, picture file (a name of the content folder), caption.
constexpr PictureEntry kPictures[] = {
    {.folder = "kt_01\\", .page = 18, .file = "kt_09\\amiga_wb.bmp", .caption = "WORKBENCH"},
    {.folder = "kt_02\\", .page = 1, .file = "kt_09\\pg_zasilanie.bmp", .caption = "ZASILANIE PŁYTY GŁÓWNEJ"},
    {.folder = "kt_02\\", .page = 2, .file = "kt_09\\plyta_ogol.bmp", .caption = "PŁYTA GŁÓWNA"},
    {.folder = "kt_02\\", .page = 14, .file = "kt_09\\usb_gniazda.bmp", .caption = "GNIAZDA USB-A I USB-B"},
    {.folder = "kt_02\\", .page = 19, .file = "kt_09\\proc_went.bmp", .caption = "WENTYLATOR PROCESORA - ZASILANIE"},
    {.folder = "kt_02\\", .page = 24, .file = "kt_09\\graf_ogol.bmp", .caption = "WYPOSAŻENIE KART GRAFICZNYCH"},
    {.folder = "kt_02\\", .page = 25, .file = "kt_09\\kg_wtyczki.bmp", .caption = "KARTA GRAFICZNA - ZEWNĘTRZNE ZŁĄCZA"},
    {.folder = "kt_02\\", .page = 29, .file = "kt_09\\kg_zasil.bmp", .caption = "KARTA GRAFICZNA - DODATKOWE ZASILANIE"},
    {.folder = "kt_02\\", .page = 42, .file = "kt_09\\fdd_ogol.bmp", .caption = "STACJA DYSKIETEK 3,5 CALA"},
    {.folder = "kt_02\\", .page = 43, .file = "kt_09\\cd_x52.bmp", .caption = "NAPĘD DYSKÓW CD-ROM"},
    {.folder = "kt_02\\", .page = 44, .file = "kt_09\\hdd_zworki.bmp", .caption = "ZWORKA KONFIGURACYJNA DYSKU TWARDEGO"},
    {.folder = "kt_03\\", .page = 1, .file = "kt_09\\k_ergo.bmp", .caption = "DODATKOWE KLAWISZE FUNKCYJNE"},
    {.folder = "kt_03\\", .page = 2, .file = "kt_09\\k_alfa.bmp", .caption = "KLAWISZE ALFANUMERYCZNE"},
    {.folder = "kt_03\\", .page = 3, .file = "kt_09\\k_ster.bmp", .caption = "KLAWISZE STERUJĄCE"},
    {.folder = "kt_03\\", .page = 4, .file = "kt_09\\k_enter.bmp", .caption = "KLAWISZE ENTER"},
    {.folder = "kt_03\\", .page = 5, .file = "kt_09\\k_kursory.bmp", .caption = "KLAWISZE STEROWANIA KURSOREM"},
    {.folder = "kt_03\\", .page = 6, .file = "kt_09\\k_nume.bmp", .caption = "KLAWIATURA NUMERYCZNA"},
    {.folder = "kt_03\\", .page = 7, .file = "kt_09\\k_podl.bmp", .caption = "BIOS I KLAWIATURA USB"},
    {.folder = "kt_03\\", .page = 9, .file = "kt_09\\mysz_rol.bmp", .caption = "MYSZ - ZASTOSOWANIE ROLKI"},
    {.folder = "kt_03\\", .page = 10, .file = "kt_09\\mysz_p.bmp", .caption = "MYSZ MECHANICZNO-OPTYCZNA"},
    {.folder = "kt_03\\", .page = 11, .file = "kt_09\\mysz_optd.bmp", .caption = "MYSZ OPTYCZNA - WNĘTRZE"},
    {.folder = "kt_03\\", .page = 13, .file = "kt_09\\mysz_kan.bmp", .caption = "RADIOWA MYSZ BEZPRZEWODOWA"},
    {.folder = "kt_04\\", .page = 3, .file = "kt_09\\dysk3.bmp", .caption = "DYSKIETKA 3,5 CALA"},
    {.folder = "kt_04\\", .page = 7, .file = "kt_09\\fdd_ogol.bmp", .caption = "STACJA DYSKIETEK 3,5 CALA"},
    {.folder = "kt_04\\", .page = 9, .file = "kt_09\\hdd.bmp", .caption = "DYSK TWARDY IDE/EIDE"},
    {.folder = "kt_04\\", .page = 16, .file = "kt_09\\hdd_zworki.bmp", .caption = "ZWORKA KONFIGURACYJNA DYSKU IDE/EIDE"},
    {.folder = "kt_04\\", .page = 19, .file = "kt_09\\zip.bmp", .caption = "DYSK ZIP"},
    {.folder = "kt_04\\", .page = 22, .file = "kt_09\\cd_x52.bmp", .caption = "NAPĘD DYSKÓW CD-ROM"},
    {.folder = "kt_04\\", .page = 42, .file = "kt_09\\sony_prz.bmp", .caption = "PRZEJŚCIÓWKA DLA KARTY PAMIĘCI"},
    {.folder = "kt_05\\", .page = 3, .file = "kt_09\\amiga_wb.bmp", .caption = "WORKBENCH - KOMPUTERY AMIGA"},
    {.folder = "kt_05\\", .page = 11, .file = "kt_09\\w98_pocz.bmp", .caption = "PULPIT SYSTEMU WINDOWS"},
    {.folder = "kt_05\\", .page = 12, .file = "kt_09\\w98_pulp.bmp", .caption = "IKONY PULPITU WINDOWS"},
    {.folder = "kt_05\\", .page = 13, .file = "kt_09\\w98_pase.bmp", .caption = "PASEK ZADAŃ"},
    {.folder = "kt_05\\", .page = 15, .file = "kt_09\\w98_nota.bmp", .caption = "URUCHAMIANIE PROGRAMU NOTATNIK"},
    {.folder = "kt_05\\", .page = 28, .file = "kt_09\\w98_expl.bmp", .caption = "EKSPLORATOR WINDOWS"},
    {.folder = "kt_07\\", .page = 2, .file = "kt_09\\crt_osd.bmp", .caption = "MONITOR CRT - SYSTEM OSD"},
    {.folder = "kt_07\\", .page = 10, .file = "kt_09\\lcd_osd.bmp", .caption = "WYŚWIETLACZ LCD - SYSTEM OSD"},
    {.folder = "kt_07\\", .page = 15, .file = "kt_09\\lcd_iso.bmp", .caption = "TABELE NORMY ISO 13406-2"},
    {.folder = "kt_07\\", .page = 17, .file = "kt_09\\stand_dvi.bmp", .caption = "RODZAJE ZŁĄCZY DVI"},
    {.folder = "kt_10\\", .page = 14, .file = "kt_09\\m_sluch1.bmp", .caption = "SŁUCHAWKI"},
};

} // namespace

std::span<const FilmEntry> filmTable()
{
    return kFilms;
}

std::span<const PictureEntry> pictureTable()
{
    return kPictures;
}

QString filmFor(const QString& chapterFolder, int page)
{
    for (const FilmEntry& film : kFilms) {
        if (film.page == page && chapterFolder == QLatin1String(film.folder))
            return QString::fromLatin1(film.file);
    }
    return {};
}

const PictureEntry* pictureFor(const QString& chapterFolder, int page)
{
    for (const PictureEntry& picture : kPictures) {
        if (picture.page == page && chapterFolder == QLatin1String(picture.folder))
            return &picture;
    }
    return nullptr;
}

} // namespace zetron::content
