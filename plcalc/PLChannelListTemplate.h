#pragma once

#include "plcalc/PLArchiveFields.h"
#include "plcalc/PLBlockInterface.h"
#include "plcalc/PLChannelInterface.h"
#include "platform/CArchive.h"
#include "platform/MfcCollections.h"
#include "serialization/ISerializableObject.h"

#include <QIODevice>
#include <QString>

#include <algorithm>
#include <vector>

namespace PerformanceLevelCalculation {

class PLCommonBlockInterface;

// A channel that holds its blocks by value, in series. T is a block class with the block
// interfaces and its own Serialize. A position is an iterator of the list; the end of
// the list is the null position.
template <class T>
class PLChannelListTemplate : public PLChannelInterface, public ISerializableObject
{
public:
    using BlockList = CList<T, T>;
    using Position = typename BlockList::iterator;

    static constexpr double DefaultMTTFd = 3.0;
    static constexpr const char* BlocksName = "Channel";

    PLChannelListTemplate() = default;
    PLChannelListTemplate(const PLChannelListTemplate& source) : PLChannelInterface(), ISerializableObject()
    {
        CopyList(source, 0);
    }
    PLChannelListTemplate& operator=(const PLChannelListTemplate& source)
    {
        CopyList(source, 0);
        return *this;
    }
    ~PLChannelListTemplate() override = default;

    int IsTrimmed() const override { return Trimmed; }
    void SetTrimmed(int trimmed) override { Trimmed = trimmed; }
    int IsTestCh() const override { return Test; }
    void SetTest(int test) override { Test = test; }
    double GetMTTFd() const override { return MTTFd; }
    void SetMTTFd(double years) override { MTTFd = years; }

    BlockList& GetBlockLst() { return Blocks; }
    const BlockList& GetBlockLst() const { return Blocks; }
    Position GetBlockHeadPos() { return Blocks.begin(); }
    Position NullPosition() { return Blocks.end(); }
    T* GetNextBlock(Position& position) { return &*position++; }
    T* GetBlockByPos(Position position) { return position == Blocks.end() ? nullptr : &*position; }
    int GetBlockCount() const override { return int(Blocks.size()); }
    int IsEmpty() const override { return Blocks.empty() ? 1 : 0; }

    Position AddBlock(const T& block) { return Blocks.insert(Blocks.end(), block); }
    // The first block of that name, made when there is none: it takes its MTTFd and DC
    // from its elements.
    static Position AddNamedBlockToChannel(PLChannelListTemplate& channel, const QString& name)
    {
        const Position found = FindBlockByName(name, channel);
        if (found != channel.Blocks.end())
            return found;
        T block;
        block.SetName(name);
        block.SetDCFrom(BlockDCFromElements);
        block.SetMTTFdFrom(BlockMTTFdFromElements);
        return channel.AddBlock(block);
    }
    Position FindBlock(const T* block)
    {
        return std::find_if(Blocks.begin(), Blocks.end(), [block](const T& held) { return &held == block; });
    }
    static Position FindBlockByName(const QString& name, PLChannelListTemplate& channel)
    {
        return std::find_if(channel.Blocks.begin(), channel.Blocks.end(),
                            [&name](const T& block) { return block.GetName() == name; });
    }

    // Null for an empty channel: there is no first block to give.
    PLBlockInterface* GetFirstBlock() override { return Blocks.empty() ? nullptr : &Blocks.front(); }
    void ForEachBlock(FunctionRef<void(PLBlockInterface&)> visit) override
    {
        for (T& block : Blocks)
            visit(block);
    }
    std::vector<PLCommonBlockInterface*> ToVectorOfCommonBlockInterfaces()
    {
        std::vector<PLCommonBlockInterface*> blocks;
        for (T& block : Blocks)
            blocks.push_back(&block);
        return blocks;
    }
    std::vector<BElement*> GetElements(long context) override
    {
        std::vector<BElement*> elements;
        for (T& block : Blocks) {
            const std::vector<BElement*> own = block.GetBlockElements(context);
            elements.insert(elements.end(), own.begin(), own.end());
        }
        return elements;
    }
    int GetElementCount() const override
    {
        int count = 0;
        for (const T& block : Blocks)
            count += block.GetElementCount();
        return count;
    }
    int IsFaultExclusion(long context) const override
    {
        return std::all_of(Blocks.begin(), Blocks.end(),
                           [context](const T& block) { return block.IsFaultExclusion(context); })
            ? 1
            : 0;
    }
    void DeleteBlocks() override
    {
        for (T& block : Blocks)
            block.DeleteElements();
        Blocks.clear();
    }

    int MapBlockListToXMLObject(ISerializableObject& owner, const char* name)
    {
        owner.MapMemberToXMLNodeByFunction(
            &Blocks,
            [this](const char*, XMLNode* node, int storing, NodeWriter* writer) {
                return serializeBlocks(node, storing, writer);
            },
            name);
        return 1;
    }
    int MapMembersOfClassToXML() override { return MapChannelMembers(BlocksName); }

    // The block count, the channel MTTFd, the test flag, then each block; the trimmed flag
    // is not kept. Returns the record's size in bytes.
    quint64 SerializeWithSize(CArchive& ar)
    {
        const qint64 start = ar.GetFile() ? ar.GetFile()->pos() : 0;
        if (ar.IsStoring()) {
            ar << qint32(Blocks.size()) << MTTFd << Test;
            for (T& block : Blocks)
                block.Serialize(ar);
        } else {
            qint32 count = 0;
            ar >> count >> MTTFd >> Test;
            RequireStoredSum(MTTFd, "channel MTTFd");
            RequireStoredFlag(Test, "channel test flag");
            ar.RequireRoomFor(count, 1);
            DeleteBlocks();
            for (qint32 i = 0; i < count; ++i) {
                T block;
                block.Serialize(ar);
                Blocks.push_back(block);
            }
        }
        return quint64((ar.GetFile() ? ar.GetFile()->pos() : 0) - start);
    }

protected:
    // The channel's keys, with its blocks under the element given.
    int MapChannelMembers(const char* blocksName)
    {
        MapMemberToXMLNode(&MTTFd, "ChannelMTTFd");
        MapMemberToXMLNode(&Test, "IsTestCh");
        return MapBlockListToXMLObject(*this, blocksName);
    }

    void CopyList(const PLChannelListTemplate& source, int keepBlocks)
    {
        if (&source == this)
            return;
        Trimmed = source.Trimmed;
        Test = source.Test;
        MTTFd = source.MTTFd;
        if (!keepBlocks)
            DeleteBlocks();
        Blocks.insert(Blocks.end(), source.Blocks.begin(), source.Blocks.end());
    }

    qint32 Trimmed = 0;
    qint32 Test = 0;
    double MTTFd = DefaultMTTFd;
    BlockList Blocks;

private:
    // Each child is read into a block of its own.
    XMLNode* serializeBlocks(XMLNode* node, int storing, NodeWriter* writer)
    {
        if (!node || !writer)
            return nullptr;
        if (storing) {
            for (T& block : Blocks)
                writer->AddNode(1, "Block", static_cast<ISerializableObject*>(&block));
            return node;
        }
        DeleteBlocks();
        for (XMLNode* child = firstElement(node); child; child = nextElement(child)) {
            T block;
            if (writer->LoadNode(child, static_cast<ISerializableObject*>(&block)))
                Blocks.push_back(block);
        }
        return node;
    }
};

} // namespace PerformanceLevelCalculation
