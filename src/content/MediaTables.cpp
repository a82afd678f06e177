// Which chapter pages come with a film and which with an extra picture.
#include "MediaTables.h"

#include <array>

namespace zetron::content {

namespace {

// Chapter folder, page number, film file (inside "mov\" or "mov_spk\").
constexpr FilmEntry kFilms[] = {
    {"kt_01\\", 2, "h_lampy.avi"},
    {"kt_01\\", 3, "tranzys.avi"},
    {"kt_01\\", 8, "h_zx48.avi"},
    {"kt_01\\", 9, "h_zx128+.avi"},
    {"kt_01\\", 10, "h_a800.avi"},
    {"kt_01\\", 13, "h_falcon.avi"},
    {"kt_01\\", 14, "h_jaguar.avi"},
    {"kt_01\\", 15, "h_pet.avi"},
    {"kt_01\\", 17, "h_sx64.avi"},
    {"kt_01\\", 19, "h_a600.avi"},
    {"kt_01\\", 20, "h_acd32.avi"},
    {"kt_01\\", 22, "h_cpc664.avi"},
    {"kt_01\\", 27, "h_powerb.avi"},
    {"kt_01\\", 29, "h_ramac.avi"},
    {"kt_01\\", 32, "h_serwer.avi"},
    {"kt_01\\", 35, "h_wsp1.avi"},
    {"kt_02\\", 1, "pg_wstep.avi"},
    {"kt_02\\", 2, "pg_ogol.avi"},
    {"kt_02\\", 5, "pg_podst.avi"},
    {"kt_02\\", 7, "pg_eide.avi"},
    {"kt_02\\", 8, "pg_sata.avi"},
    {"kt_02\\", 9, "pg_zlacza.avi"},
    {"kt_02\\", 17, "proc_intel.avi"},
    {"kt_02\\", 18, "proc_amd.avi"},
    {"kt_02\\", 19, "proc_radia.avi"},
    {"kt_02\\", 23, "kg_hgc.avi"},
    {"kt_02\\", 25, "kg_zlacza.avi"},
    {"kt_02\\", 34, "km_plyta.avi"},
    {"kt_02\\", 35, "km_x2.avi"},
    {"kt_02\\", 38, "ks_gniazda.avi"},
    {"kt_02\\", 40, "ks_pcmcia.avi"},
    {"kt_02\\", 42, "nap_fdd.avi"},
    {"kt_02\\", 45, "ob_ogol.avi"},
    {"kt_02\\", 46, "ob_rodzaj.avi"},
    {"kt_02\\", 47, "ob_szkiel.avi"},
    {"kt_02\\", 48, "ob_przew.avi"},
    {"kt_02\\", 49, "ob_plyta.avi"},
    {"kt_02\\", 50, "ob_zasil.avi"},
    {"kt_03\\", 1, "klaw_typy.avi"},
    {"kt_03\\", 3, "klaw_ster.avi"},
    {"kt_03\\", 4, "klaw_tab.avi"},
    {"kt_03\\", 7, "klaw_kab.avi"},
    {"kt_03\\", 9, "mysz_rol.avi"},
    {"kt_03\\", 10, "mysz.avi"},
    {"kt_03\\", 12, "mysz_r.avi"},
    {"kt_03\\", 13, "mysz_b.avi"},
    {"kt_03\\", 16, "track_opt.avi"},
    {"kt_03\\", 17, "mysz_podl.avi"},
    {"kt_04\\", 1, "pm_525.avi"},
    {"kt_04\\", 2, "pm_hdd.avi"},
    {"kt_04\\", 3, "dysk_3.avi"},
    {"kt_04\\", 6, "form_fdd.avi"},
    {"kt_04\\", 7, "nap_fdd.avi"},
    {"kt_04\\", 8, "do_stacji.avi"},
    {"kt_04\\", 9, "hdd_ogol.avi"},
    {"kt_04\\", 15, "hdd_kable.avi"},
    {"kt_04\\", 16, "hdd_eide.avi"},
    {"kt_04\\", 17, "hdd_splyta.avi"},
    {"kt_04\\", 18, "hdd_sata.avi"},
    {"kt_04\\", 19, "zip.avi"},
    {"kt_04\\", 20, "zip_naped.avi"},
    {"kt_04\\", 38, "karty_sd.avi"},
    {"kt_04\\", 39, "karty_sm.avi"},
    {"kt_04\\", 41, "czytnik.avi"},
    {"kt_04\\", 43, "flash_usb.avi"},
    {"kt_04\\", 44, "flash_prz.avi"},
    {"kt_05\\", 2, "sys_cpc.avi"},
    {"kt_05\\", 7, "sys_box.avi"},
    {"kt_05\\", 8, "w98_elem.avi"},
    {"kt_05\\", 11, "sys_bal.avi"},
    {"kt_05\\", 13, "sys_pas.avi"},
    {"kt_05\\", 17, "w98_rozm.avi"},
    {"kt_05\\", 23, "sys_fdd.avi"},
    {"kt_05\\", 26, "form_fdd.avi"},
    {"kt_05\\", 28, "exp_win.avi"},
    {"kt_05\\", 29, "exp_win1.avi"},
    {"kt_05\\", 32, "w98_tape.avi"},
    {"kt_05\\", 45, "xp_rozmiar.avi"},
    {"kt_05\\", 46, "xp_suwak.avi"},
    {"kt_05\\", 48, "xp_messenger.avi"},
    {"kt_05\\", 49, "xp_rozdz.avi"},
    {"kt_05\\", 51, "xp_panel.avi"},
    {"kt_06\\", 2, "druk_igla.avi"},
    {"kt_06\\", 3, "druk_atram.avi"},
    {"kt_06\\", 4, "druk_tusz.avi"},
    {"kt_06\\", 8, "laserowa.avi"},
    {"kt_06\\", 10, "toner.avi"},
    {"kt_06\\", 11, "druk_podl.avi"},
    {"kt_06\\", 16, "skan_plas.avi"},
    {"kt_06\\", 17, "skan_negat.avi"},
    {"kt_06\\", 21, "skan_slaj.avi"},
    {"kt_06\\", 22, "skan_tyl.avi"},
    {"kt_07\\", 1, "crt_ogol.avi"},
    {"kt_07\\", 2, "crt_osd.avi"},
    {"kt_07\\", 3, "crt_obr.avi"},
    {"kt_07\\", 8, "crt_podl.avi"},
    {"kt_07\\", 9, "lcd_ogol.avi"},
    {"kt_07\\", 16, "lcd_tyl.avi"},
    {"kt_07\\", 17, "lcd_podl.avi"},
    {"kt_10\\", 3, "m_wolant.avi"},
    {"kt_10\\", 6, "m_glosnik.avi"},
    {"kt_10\\", 7, "m_glos20.avi"},
    {"kt_10\\", 10, "m_glos21.avi"},
    {"kt_10\\", 13, "m_sluchawki.avi"},
    {"kt_10\\", 16, "m_mikro.avi"},
};

// Chapter folder, page number, picture file (relative to the program folder), caption.
constexpr PictureEntry kPictures[] = {
    {"kt_01\\", 18, "kt_09\\amiga_wb.bmp", "WORKBENCH"},
    {"kt_02\\", 1, "kt_09\\pg_zasilanie.bmp", "ZASILANIE PŁYTY GŁÓWNEJ"},
    {"kt_02\\", 2, "kt_09\\plyta_ogol.bmp", "PŁYTA GŁÓWNA"},
    {"kt_02\\", 14, "kt_09\\usb_gniazda.bmp", "GNIAZDA USB-A I USB-B"},
    {"kt_02\\", 19, "kt_09\\proc_went.bmp", "WENTYLATOR PROCESORA - ZASILANIE"},
    {"kt_02\\", 24, "kt_09\\graf_ogol.bmp", "WYPOSAŻENIE KART GRAFICZNYCH"},
    {"kt_02\\", 25, "kt_09\\kg_wtyczki.bmp", "KARTA GRAFICZNA - ZEWNĘTRZNE ZŁĄCZA"},
    {"kt_02\\", 29, "kt_09\\kg_zasil.bmp", "KARTA GRAFICZNA - DODATKOWE ZASILANIE"},
    {"kt_02\\", 42, "kt_09\\fdd_ogol.bmp", "STACJA DYSKIETEK 3,5 CALA"},
    {"kt_02\\", 43, "kt_09\\cd_x52.bmp", "NAPĘD DYSKÓW CD-ROM"},
    {"kt_02\\", 44, "kt_09\\hdd_zworki.bmp", "ZWORKA KONFIGURACYJNA DYSKU TWARDEGO"},
    {"kt_03\\", 1, "kt_09\\k_ergo.bmp", "DODATKOWE KLAWISZE FUNKCYJNE"},
    {"kt_03\\", 2, "kt_09\\k_alfa.bmp", "KLAWISZE ALFANUMERYCZNE"},
    {"kt_03\\", 3, "kt_09\\k_ster.bmp", "KLAWISZE STERUJĄCE"},
    {"kt_03\\", 4, "kt_09\\k_enter.bmp", "KLAWISZE ENTER"},
    {"kt_03\\", 5, "kt_09\\k_kursory.bmp", "KLAWISZE STEROWANIA KURSOREM"},
    {"kt_03\\", 6, "kt_09\\k_nume.bmp", "KLAWIATURA NUMERYCZNA"},
    {"kt_03\\", 7, "kt_09\\k_podl.bmp", "BIOS I KLAWIATURA USB"},
    {"kt_03\\", 9, "kt_09\\mysz_rol.bmp", "MYSZ - ZASTOSOWANIE ROLKI"},
    {"kt_03\\", 10, "kt_09\\mysz_p.bmp", "MYSZ MECHANICZNO-OPTYCZNA"},
    {"kt_03\\", 11, "kt_09\\mysz_optd.bmp", "MYSZ OPTYCZNA - WNĘTRZE"},
    {"kt_03\\", 13, "kt_09\\mysz_kan.bmp", "RADIOWA MYSZ BEZPRZEWODOWA"},
    {"kt_04\\", 3, "kt_09\\dysk3.bmp", "DYSKIETKA 3,5 CALA"},
    {"kt_04\\", 7, "kt_09\\fdd_ogol.bmp", "STACJA DYSKIETEK 3,5 CALA"},
    {"kt_04\\", 9, "kt_09\\hdd.bmp", "DYSK TWARDY IDE/EIDE"},
    {"kt_04\\", 16, "kt_09\\hdd_zworki.bmp", "ZWORKA KONFIGURACYJNA DYSKU IDE/EIDE"},
    {"kt_04\\", 19, "kt_09\\zip.bmp", "DYSK ZIP"},
    {"kt_04\\", 22, "kt_09\\cd_x52.bmp", "NAPĘD DYSKÓW CD-ROM"},
    {"kt_04\\", 42, "kt_09\\sony_prz.bmp", "PRZEJŚCIÓWKA DLA KARTY PAMIĘCI"},
    {"kt_05\\", 3, "kt_09\\amiga_wb.bmp", "WORKBENCH - KOMPUTERY AMIGA"},
    {"kt_05\\", 11, "kt_09\\w98_pocz.bmp", "PULPIT SYSTEMU WINDOWS"},
    {"kt_05\\", 12, "kt_09\\w98_pulp.bmp", "IKONY PULPITU WINDOWS"},
    {"kt_05\\", 13, "kt_09\\w98_pase.bmp", "PASEK ZADAŃ"},
    {"kt_05\\", 15, "kt_09\\w98_nota.bmp", "URUCHAMIANIE PROGRAMU NOTATNIK"},
    {"kt_05\\", 28, "kt_09\\w98_expl.bmp", "EKSPLORATOR WINDOWS"},
    {"kt_07\\", 2, "kt_09\\crt_osd.bmp", "MONITOR CRT - SYSTEM OSD"},
    {"kt_07\\", 10, "kt_09\\lcd_osd.bmp", "WYŚWIETLACZ LCD - SYSTEM OSD"},
    {"kt_07\\", 15, "kt_09\\lcd_iso.bmp", "TABELE NORMY ISO 13406-2"},
    {"kt_07\\", 17, "kt_09\\stand_dvi.bmp", "RODZAJE ZŁĄCZY DVI"},
    {"kt_10\\", 14, "kt_09\\m_sluch1.bmp", "SŁUCHAWKI"},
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
