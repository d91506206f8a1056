#pragma once

#include "layout/CLayoutContainer.h"
#include "layout/CLayoutElement.h"

#include <QString>

// The tag an element shows in the validation dialogs: through the container it is shown in,
// the container's tag with the element's id appended, else its own.
inline QString ShownElementTag(const LayoutMatrixSpace::CLayoutElement& element,
                               const LayoutMatrixSpace::CLayoutContainer* container, long elementId)
{
    QString tag;
    if (container)
        container->GetSubTagId(elementId, tag);
    else
        element.GetTagId(tag);
    return tag;
}

// A dialog's caption followed by the tag and the description of the element it shows.
inline QString CaptionForElement(const QString& caption, const QString& tag, const QString& description)
{
    return caption + QLatin1Char(' ') + tag + QLatin1Char('-') + description;
}
