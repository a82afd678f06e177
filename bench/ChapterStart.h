// Opens a chapter in the viewer the way the main menu does, for the benchmark programs.
#pragma once

#include "content/Catalogue.h"
#include "windows/Forms.h"
#include "windows/zoz_4.h"

#include <map>

namespace zetron::bench {

// The chapter's start operation of Form4 with the film mode, unless the chapter is open.
inline void openChapter(const content::Chapter& chapter, int filmMode = 0)
{
    using Start = void (TForm4::*)(int);
    static const std::map<int, Start> starts = {
        {1, &TForm4::zacznij_his},   {2, &TForm4::zacznij_wnetrze}, {3, &TForm4::zacznij_mysz},
        {4, &TForm4::zacznij_druk},  {5, &TForm4::zacznij_masowe},  {6, &TForm4::zacznij_sys},
        {7, &TForm4::zacznij_moni},  {10, &TForm4::zacznij_multi},
    };
    if (Form4->ChapterId() != chapter.id)
        (Form4->*starts.at(chapter.id))(filmMode);
}

} // namespace zetron::bench
