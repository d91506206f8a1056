#pragma once

#include <QTreeWidget>

#include <functional>
#include <vector>

// The baseline of the tree benchmarks: a plain QTreeWidget filled in the shape of the measured
// tree, its nodes built apart and added at once.
namespace PlainTree {

// Every node's text and child count, in pre-order.
struct Shape
{
    std::vector<QString> texts;
    std::vector<int> children;
    size_t size() const { return children.size(); }
};

inline Shape shapeOf(const QTreeWidget& tree)
{
    Shape shape;
    const std::function<void(const QTreeWidgetItem*)> add = [&](const QTreeWidgetItem* item) {
        shape.texts.push_back(item->text(0));
        shape.children.push_back(item->childCount());
        for (int i = 0; i < item->childCount(); ++i)
            add(item->child(i));
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        add(tree.topLevelItem(i));
    return shape;
}

// The shape's nodes with their own texts, or all with the fixed text when one is given.
inline void fill(QTreeWidget& tree, const Shape& shape, int roots, const QString* fixedText = nullptr)
{
    tree.clear();
    size_t next = 0;
    const std::function<QTreeWidgetItem*()> make = [&] {
        auto* item = new QTreeWidgetItem(QStringList(fixedText ? *fixedText : shape.texts[next]));
        const int children = shape.children[next++];
        for (int i = 0; i < children; ++i)
            item->addChild(make());
        return item;
    };
    QList<QTreeWidgetItem*> top;
    for (int i = 0; i < roots; ++i)
        top << make();
    tree.addTopLevelItems(top);
}

} // namespace PlainTree
