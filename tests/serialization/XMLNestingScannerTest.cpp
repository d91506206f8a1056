#include "NestedXML.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Node = rapidxml::xml_node<char>;

// The deepest element level of the text as the parser reads it, walked without recursion.
int parsedDepth(QByteArray text)
{
    const auto document = std::make_unique<rapidxml::xml_document<char>>();
    document->parse<rapidxml::parse_default>(text.data());
    int deepest = 0;
    std::vector<std::pair<const Node*, int>> pending{{document.get(), 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, depth);
        for (const Node* child = node->first_node(); child; child = child->next_sibling()) {
            if (child->type() == rapidxml::node_element)
                pending.emplace_back(child, depth + 1);
        }
    }
    return deepest;
}

bool refused(const QByteArray& text, int maxDepth)
{
    return XMLNestingScanner(text.constData(), maxDepth).FirstTooDeep() != nullptr;
}

} // namespace

// Tags inside comments, CDATA, instructions, DOCTYPE subsets and attribute values open nothing.
TEST(XMLNestingScanner, CountsTheLevelsTheParserDescends)
{
    const struct {
        const char* what;
        QByteArray text;
        int depth;
    } cases[] = {
        {"empty element", "<a/>", 1},
        {"element in an element", "<a><b/></a>", 2},
        {"declaration and a comment holding tags", "<?xml version=\"1.0\"?>\n<!-- <x><y> --><a><b/></a>", 2},
        {"CDATA holding tags", "<a><![CDATA[<b><c>]]></a>", 1},
        {"instruction holding tags", "<a><?p <b><c> ?></a>", 1},
        {"attributes holding > and /", "<a x=\">\" y='/'><b z=\"/>\"/></a>", 2},
        {"empty element with tags in an attribute", "<a x=\"<b><c>\"/>", 1},
        {"DOCTYPE subset holding tags", "<!DOCTYPE a [<!ENTITY e \"<b>\"><!ELEMENT a ANY>]><a><b></b></a>", 2},
        {"text with references and >", "<a>1 &gt; 0 &amp; 2 > 1<b>x</b>&#60;</a>", 2},
        {"end tags with spaces", "<a><b></b ><c><d/></c >\n</a>", 3},
        {"several top-level elements", "<a/><b><c/></b>", 2},
        {"unknown markup", "<a><!x ><b/></a>", 2},
        {"tags across lines", "<a\n  x = \"1\"\t><b\r\n/></a>", 2},
        {"byte-order mark", "\xEF\xBB\xBF<a><b/></a>", 2},
        {"deep chain", nestedElements(300), 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(parsedDepth(c.text), c.depth);
        EXPECT_FALSE(refused(c.text, c.depth));
        EXPECT_TRUE(refused(c.text, c.depth - 1));
    }
}

// The parser descends as far as it reads before it fails: a deep text that is never closed is
// refused, one that goes wrong before it gets deep is left to the parser's own error.
TEST(XMLNestingScanner, RefusesBeforeTheParserDescendsAndPointsAtTheTag)
{
    const QByteArray deep = nestedElements(100000);
    const struct {
        const char* what;
        QByteArray text;
        const char* error;
    } cases[] = {
        {"at the limit", nestedElements(MaxXMLNestingDepth), nullptr},
        {"one level more", nestedElements(MaxXMLNestingDepth + 1), NestedTooDeep},
        {"a hundred thousand levels", deep, NestedTooDeep},
        {"never closed", QByteArray("<n>").repeated(100000), NestedTooDeep},
        {"wrong before it gets deep", "<a x=1>" + deep, "expected ' or \""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray text = c.text;
        const auto document = std::make_unique<rapidxml::xml_document<char>>();
        if (!c.error) {
            EXPECT_NO_THROW(parseNestingLimitedXML(*document, text.data()));
            continue;
        }
        try {
            parseNestingLimitedXML(*document, text.data());
            ADD_FAILURE() << "read";
        } catch (const rapidxml::parse_error& error) {
            EXPECT_STREQ(error.what(), c.error);
            if (std::string_view(c.error) == NestedTooDeep) {
                EXPECT_EQ(error.where<char>() - text.data(), 3 * MaxXMLNestingDepth);
            }
        }
    }
}
