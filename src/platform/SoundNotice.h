// The notice that the guide has no sound: a person who started it from the desktop's menu
// sees no terminal, so besides standard error it goes to the desktop's notifications
// (org.freedesktop.Notifications on the session bus) where the session has a notification
// server. The guide's windows stay as they are.
#pragma once

#include <QString>

namespace zetron {

// The notice as the notification shows it: its title and its text.
QString noSoundTitle();
QString noSoundText();

// Lets reportNoSound() notify the desktop: the guide does, the content tool, whose media
// checks find the same silence, writes to standard error only.
void sendSoundNoticeToDesktop();

// Writes the notice to standard error and, where allowed, hands it to the notification
// server. Callable from any thread; returns at once (the notification is sent from the
// user-interface thread without waiting for an answer).
void reportNoSound();

} // namespace zetron
