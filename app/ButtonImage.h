#pragma once

#include <QtGlobal>

class CDLLResourceCollection;
class QAbstractButton;

// Puts a picture of a resource bundle on a button: its PNG form when it has one, else,
// from a given bundle, its bitmap form. The button's image is cleared first, so an id of
// 0, an invalid id (low 16 bits 0) or a missing picture leaves the button without one.
void SetButtonImageFromResource(QAbstractButton* button, const CDLLResourceCollection* module, quint32 id);
