#pragma once

// Makes the toolkit speak Italian whatever the desktop's language: button captions of message
// boxes, the text boxes' context menu, number formats. Needs a QCoreApplication.
void ParlaItaliano();
