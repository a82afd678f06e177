// The web edition: `zetron-content export-web SOURCE OUT` writes a folder of static files that
// any browser opens (from file:// or from a static web server) as the guide. What the parts of
// the export share: the output folder with its record of what each file was made from, so
// that a second export over the same folder redoes only what changed.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <memory>

namespace zetron {
class ContentFolder;
}

namespace zetron::tool::web {

// The output folder. Every file is written aside and renamed into place, and recorded with
// the key of what it was made from; a file whose key is unchanged and which is still there is
// left alone. Safe to use from several threads.
class Output {
public:
    explicit Output(const QString& folder);

    const QString& folder() const { return m_folder; }
    QString path(const QString& relative) const { return m_folder + u'/' + relative; }

    // True when `relative` was made from `key` and still lies there: it is kept (and recorded
    // again). False when it has to be made.
    bool upToDate(const QString& relative, const QByteArray& key);
    // Writes `bytes` to `relative` and records `key`. False when it cannot be written.
    bool write(const QString& relative, const QByteArray& bytes, const QByteArray& key);
    // Records a file that something else wrote in place (a transcoded film).
    void recorded(const QString& relative, const QByteArray& key, const QJsonObject& facts = {});
    // What was recorded with the file on the last export (facts of a film: its length).
    QJsonObject factsOf(const QString& relative) const;

    // Writes the record of this export and removes the files of the last one that this one
    // no longer made. False when the record cannot be written.
    bool finish();

    int written() const { return m_written; }
    int kept() const { return m_kept; }

private:
    QString m_folder;
    QJsonObject m_before;
    QJsonObject m_now;
    mutable QMutex m_mutex;
    int m_written = 0;
    int m_kept = 0;
};

// A key that changes with the bytes: for content files and what the tool makes of them.
QByteArray keyOf(const QByteArray& bytes);
// The key of the tool itself: what it draws (pages, artwork) changes with its build.
QByteArray toolKey();

// A PNG file's bytes.
QByteArray pngBytes(const QImage& image);

// `window.ZETRON.<name> = <json>;`: a data file that a classic script loads, which works from
// file:// where a fetch would be refused.
QByteArray dataScript(const QString& name, const QJsonValue& value);

// The windows made offscreen and read: every control of each window's layout table with its
// name, kind, place, artwork (written to art/), label and description, and what each chapter
// makes of the viewer (its title, section panel and links). Artwork is written through `out`.
// Problems (a page that cannot be read while the viewer is made) go to `problems`.
QJsonObject exportLayout(const std::shared_ptr<const ContentFolder>& folder, Output& out, QStringList& problems);

// One film or sound to transcode: its name in the content and where the WebM goes.
struct MediaJob {
    QString name;     // "mov\\crt_obr.avi"
    QString relative; // "media/mov/crt_obr.webm"
    bool video = true;
};

struct MediaResult {
    QString relative;
    bool ok = false;
    QString problem;     // why it could not be transcoded, in Polish
    qint64 sourceMs = -1; // the source's length, as the decoder reports it
};

// Transcodes the films and sounds with GStreamer, through the decoders the guide plays them
// with: WebM, VP8 video and Opus sound, frame size and rate kept. Files whose source is
// unchanged since the last export are kept. `progress` is told of each file done.
QList<MediaResult> transcodeMedia(const ContentFolder& folder, const QList<MediaJob>& jobs, Output& out,
                                  int threads);

} // namespace zetron::tool::web
