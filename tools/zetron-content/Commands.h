// The sub-commands of zetron-content. Each returns the process exit status:
// 0 on success, 1 when the input is bad, 2 on misuse.
#pragma once

#include <QStringList>
#include <QTextStream>

namespace zetron::tool {

int runDemo(const QStringList& args, QTextStream& out, QTextStream& err);
int runRender(const QStringList& args, QTextStream& out, QTextStream& err);
// `render --all DIR OUTDIR`, reached through runRender.
int runRenderAll(const QStringList& args, QTextStream& out, QTextStream& err);
int runDump(const QStringList& args, QTextStream& out, QTextStream& err);
int runBuild(const QStringList& args, QTextStream& out, QTextStream& err);
int runSearch(const QStringList& args, QTextStream& out, QTextStream& err);
int runCheck(const QStringList& args, QTextStream& out, QTextStream& err);
// `export-web SOURCE OUT`: the web edition (WebExport.cpp).
int runExportWeb(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace zetron::tool
