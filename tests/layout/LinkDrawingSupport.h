#pragma once

#include "LayoutGeometrySupport.h"
#include "ValidationTestSupport.h"

#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutOutputElement.h"
#include "platform/ColorRef.h"

// A link from an input in one box to an output in another.
struct LinkScene
{
    LinkScene(const QRect& sourceBox, const QRect& targetBox)
    {
        source.SetId(1001);
        target.SetId(3001);
        source.SetRect(sourceBox);
        target.SetRect(targetBox);
        link.SetInputElement(&source);
        link.SetOutputElement(&target);
    }

    // Tests of the target through the link, the first failed ones failed.
    void addTests(int count, int failed)
    {
        ValidationTest::ValidationParamList tests;
        for (int i = 0; i < count; ++i)
            tests.push_back(ValidationTest::makeTest(i + 1, LayoutMatrixSpace::ValidationParam::Normal, "test",
                                                     i < failed ? 0 : 1));
        link.ReplaceStepByStepValParams(target.GetId(), tests);
    }

    LayoutMatrixSpace::CLayoutInputElement source;
    LayoutMatrixSpace::CLayoutOutputElement target;
    LayoutMatrixSpace::CLayoutLink link;
};

// The source's right edge joined to the target's left edge: the curve lies on y = 50 from
// (100, 50) to (200, 50), its middle point at (150, 50).
struct StraightLinkScene : LinkScene
{
    StraightLinkScene() : LinkScene(edges(0, 0, 100, 100), edges(200, 0, 300, 100)) {}
};

inline QRgb rgbOf(quint32 colorRef)
{
    return toQColor(colorRef).rgb();
}
