#include "ArchiveLimitCases.h"
#include "LayoutFixtures.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layout/CParamData.h"
#include "layout/XMLElementPLCParams.h"

#include <gtest/gtest.h>


using namespace LayoutMatrixSpace;
using ParamMap = CParamData::ParamMap;

namespace {

constexpr int In = CParamData::InputParams;
constexpr int Out = CParamData::OutputParams;

ParamMap paramsOf(const CParamData& data, int selector)
{
    ParamMap map{{99, "stale"}};
    data.GetParamMap(selector, map);
    return map;
}

TEST(CParamData, NewIdsFollowTheLargest)
{
    CParamData data;
    EXPECT_EQ(data.GetLastId(In), 0u);
    EXPECT_EQ(data.AddParam("A", In), 1);
    EXPECT_EQ(data.GetLastId(In), 1u);
    ParamMap gaps{{1, "A"}, {2, "B"}, {5, "C"}};
    data.SetParamMap(Out, &gaps);
    EXPECT_EQ(data.AddParam("D", Out), 1);
    EXPECT_EQ(data.GetLastId(Out), 6u);

    EXPECT_EQ(data.AddParam("D", Out), 0) << "same description";
    EXPECT_EQ(data.AddParam("d", Out), 1) << "same text in another case";
    EXPECT_EQ(data.GetNumOfParams(Out), 5);
    EXPECT_EQ(data.AddParam("D", In), 1) << "each map has its own descriptions";
    EXPECT_EQ(data.AddParam("E", 2), 0) << "no third map";
    EXPECT_EQ(data.GetNumOfParams(2), 0);
}

TEST(CParamData, EditingByIdAndDescription)
{
    CParamData data;
    const ParamMap start{{1, "A"}, {2, "X"}, {3, "C"}};
    data.SetParamMap(In, &start);
    const ParamMap change{{2, "B"}};
    data.SetParamMap(In, &change);
    data.SetParamMap(In, nullptr);
    EXPECT_EQ(paramsOf(data, In), (ParamMap{{1, "A"}, {2, "B"}, {3, "C"}})) << "merged, not replaced";

    QString text;
    EXPECT_EQ(data.GetParam(2, In, text), 1);
    EXPECT_EQ(text, "B");
    EXPECT_EQ(data.GetParam(2, Out, text), 0);
    EXPECT_EQ(data.SetParamDesc(3, In, "A"), 1) << "no duplicate test";
    EXPECT_EQ(data.SetParamDesc(4, In, "D"), 0);
    EXPECT_EQ(data.ParamIdExists(3, In), 1);
    EXPECT_EQ(data.ParamIdExists(3, Out), 0);
    EXPECT_EQ(data.ParamDescExists("B", In), 1);
    EXPECT_EQ(data.ParamDescExists("b", In), 0);

    EXPECT_EQ(data.DeleteParam(In, 1), 1);
    EXPECT_EQ(data.DeleteParam(In, 1), 0);
    EXPECT_EQ(data.DeleteIds(In, {2, 7, 3}), 2);
    EXPECT_EQ(data.GetNumOfParams(In), 0);

    data.AddParam("A", In);
    data.AddParam("B", Out);
    data.Clear();
    EXPECT_EQ(data.GetNumOfParams(In) + data.GetNumOfParams(Out), 0);
}

TEST(CParamData, StoredMapsReadAndWriteBack)
{
    const QByteArray bytes = layoutFixture("param-data.bin");
    CParamData read = loadBytes(bytes, [](CArchive& ar) {
        CParamData data;
        data.Serialize(ar);
        return data;
    });
    EXPECT_EQ(paramsOf(read, In), (ParamMap{{1, "Start"}, {2, "Stop"}, {5, "Reset"}}));
    EXPECT_EQ(paramsOf(read, Out), (ParamMap{{3, "Motor"}}));
    EXPECT_EQ(storedBytes([&](CArchive& ar) { read.Serialize(ar); }), bytes);

    // Reading adds to what is there; an id present keeps its description.
    CParamData merged;
    const ParamMap present{{2, "kept"}, {9, "other"}};
    merged.SetParamMap(In, &present);
    loadBytes(bytes, [&](CArchive& ar) {
        merged.Serialize(ar);
        return 0;
    });
    EXPECT_EQ(paramsOf(merged, In), (ParamMap{{1, "Start"}, {2, "kept"}, {5, "Reset"}, {9, "other"}}));

    for (qsizetype cut = 0; cut < bytes.size(); ++cut)
        EXPECT_EQ(loadFailure(bytes.left(cut), [](CArchive& ar) { CParamData().Serialize(ar); }),
                  CArchiveException::endOfFile)
            << "cut to " << cut;
    expectEndOfFileBeforeAllocating({
        {"parameter count", hexBytes("ffffff7f") + bytes, [](CArchive& ar) { CParamData().Serialize(ar); }, 4},
    });
}

TEST(PLCCfgParams, ValuesByParameter)
{
    PLCCfgParams params;
    for (quint32 id : {9u, 1u, 7u, 3u})
        params.Add(id, QString::number(id));
    params.Add(3, "other");
    EXPECT_EQ(*params.Get(3), "3") << "an id present keeps its value";
    EXPECT_EQ(params.Get(4), nullptr);
    EXPECT_EQ(params.Set(4, "x"), 0);
    EXPECT_EQ(params.Set(7, "x"), 1);

    PLCCfgParams erased = params;
    EXPECT_EQ(erased.EraseNonExisting(std::map<quint32, QString>{{1, ""}, {9, ""}}), 2);
    EXPECT_EQ(erased.GetMap(), (PLCCfgParams::Map{{1, "1"}, {9, "9"}}));

    params.CutTo(2);
    EXPECT_EQ(params.GetMap(), (PLCCfgParams::Map{{1, "1"}, {3, "3"}}));
    EXPECT_EQ(params.ParamsAreEmpty(), 0);
    params.ResetValues();
    EXPECT_EQ(params.GetCount(), 2);
    EXPECT_EQ(params.ParamsAreEmpty(), 1);
    params.Clear();
    EXPECT_EQ(params.ParamsAreEmpty(), 1);
}

TEST(PLCCfgParams, EqualOnlyWithTheSameIdsAndValues)
{
    PLCCfgParams first;
    first.Add(1, "A");
    PLCCfgParams other = first;
    EXPECT_TRUE(first == other);
    other.Set(1, "B");
    EXPECT_FALSE(first == other) << "same count, another value";
    PLCCfgParams otherId;
    otherId.Add(2, "A");
    EXPECT_FALSE(first == otherId) << "same count, another id";
    otherId.Replace(first);
    EXPECT_TRUE(first == otherId);
}

TEST(PLCCfgParams, StoredFormIsTheParameterMapForm)
{
    PLCCfgParams params;
    params.Add(5, "I0.1");
    params.Add(2, "");
    const QByteArray expected = hexBytes("02000000 02000000 fffeff00 05000000 fffeff04 490030002e003100");
    EXPECT_EQ(storedBytes([&](CArchive& ar) { params.Serialize(ar); }), expected);
    const PLCCfgParams read = loadBytes(expected, [](CArchive& ar) {
        PLCCfgParams params;
        params.Serialize(ar);
        return params;
    });
    EXPECT_TRUE(read == params);
}

TEST(XMLElementPLCParams, CopiesAndClears)
{
    XMLElementPLCParams params;
    params.SetInputParams({{1, "A"}});
    params.SetOutputParams({{2, "B"}});
    params.SetOverWriteCondition(1);
    const XMLElementPLCParams copy(params);
    EXPECT_EQ(copy.GetInputParams(), params.GetInputParams());
    EXPECT_EQ(copy.GetOutputParams(), params.GetOutputParams());
    EXPECT_EQ(copy.IsOverwriteOldData(), 1);

    params.SetInputParams(params.GetInputParams());
    EXPECT_EQ(params.GetInputParams().size(), 1u) << "set from itself";
    params.ClearInputMap();
    EXPECT_EQ(params.IsEmpty(), 0);
    params.Clear();
    EXPECT_EQ(params.IsEmpty(), 1);
    EXPECT_EQ(params.IsOverwriteOldData(), 1) << "the flag outlives Clear";
}

// PLCs and safety relays hold the parameter descriptions as a base, copied always by
// DeepCopy and by CopyInfo from an element of their own class.
template <class Element>
void expectParameterCopies()
{
    Element source;
    source.AddParam("Start", In);
    source.AddParam("Motor", Out);
    const std::unique_ptr<CLayoutElement> copy(source.Duplicate(CLayoutElement::CopyNothing));
    const auto* duplicated = dynamic_cast<const Element*>(copy.get());
    ASSERT_NE(duplicated, nullptr);
    EXPECT_EQ(paramsOf(*duplicated, In), (ParamMap{{1, "Start"}}));
    EXPECT_EQ(paramsOf(*duplicated, Out), (ParamMap{{1, "Motor"}}));

    Element target;
    target.AddParam("old", In);
    target.AddParam("older", In);
    target.CopyInfo(&source, CLayoutElement::CopyNothing);
    EXPECT_EQ(paramsOf(target, In), (ParamMap{{1, "Start"}})) << "replaced, not merged";

    CLayoutInputElement input;
    target.CopyInfo(&input, CLayoutElement::CopyAll);
    EXPECT_EQ(paramsOf(target, In), (ParamMap{{1, "Start"}})) << "another class has none to give";
}

TEST(CParamData, PLCsAndSafetyRelaysCopyTheirParameters)
{
    {
        SCOPED_TRACE("PLC");
        expectParameterCopies<CLayoutPLC>();
    }
    {
        SCOPED_TRACE("safety relay");
        expectParameterCopies<CLayoutSafetyRelay>();
    }
}

} // namespace
