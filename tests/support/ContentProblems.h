// What the content check found, as a test shows it when content that must be complete is not.
#pragma once

#include "ContentCheck.h"

#include <QStringList>

namespace zetron::testing {

// One line per problem: "file: what".
inline QStringList problemLines(const tool::ContentReport& report)
{
    QStringList lines;
    for (const tool::ContentProblem& problem : report.problems)
        lines << problem.file + QStringLiteral(": ") + problem.what;
    return lines;
}

} // namespace zetron::testing
