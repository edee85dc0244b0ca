#pragma once
// Shows the messages of ShowMessage as Qt message boxes with German buttons.

// Installs the message boxes, unless GRAVIMO_MESSAGE_LOG asks for a log.
void InstallMessageBoxNotifier();
