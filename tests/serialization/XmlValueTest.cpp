#include "XmlTestClasses.h"

#include "serialization/XMLStatusError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// One element parsed from text, and a writer on a document of its own.
class XmlValue : public ::testing::Test
{
protected:
    XMLNode* parse(const char* text)
    {
        m_text = text;
        m_parsed.clear();
        m_parsed.parse<rapidxml::parse_default>(m_text.data());
        return m_parsed.first_node();
    }
    template <class T>
    QByteArray written(const T& value)
    {
        m_writer.SetXMLDocument(&m_written, 1);
        XMLNode* node = m_writer.AddNode(0, "v", value);
        m_writer.PopNode();
        return QByteArray(node->value(), qsizetype(node->value_size()));
    }
    template <class T>
    int read(const char* text, T& value)
    {
        XMLNode* node = parse(text);
        m_writer.SetXMLDocument(&m_parsed, 0);
        return m_writer.LoadNode(node, value);
    }

    QByteArray m_text;
    XMLDocument m_parsed;
    XMLDocument m_written;
    NodeWriter m_writer;
};

} // namespace

TEST_F(XmlValue, RealTexts)
{
    EXPECT_EQ(written(0.1), "0.1");
    EXPECT_EQ(written(1234.57), "1234.57");
    EXPECT_EQ(written(1e-05), "1e-05");
    EXPECT_EQ(written(1.23457e+06), "1.23457e+06");
    EXPECT_EQ(written(0.123456789), "0.123456789");
    EXPECT_EQ(written(2.5f), "2.5");
    EXPECT_EQ(written(0.1f), "0.1");
    EXPECT_EQ(written(-std::numeric_limits<double>::infinity()), "-inf");

    struct Case {
        const char* text;
        int ok;
        double value;
    };
    const Case cases[] = {{"<v>1,5</v>", 1, 1.5},   {"<v>1.5</v>", 1, 1.5},    {"<v>2.5E-3</v>", 1, 0.0025},
                          {"<v></v>", 1, 0},        {"<v>-</v>", 1, 0},       {"<v>,</v>", 1, 0},
                          {"<v> 1</v>", 0, 0},      {"<v>+1</v>", 0, 0},      {"<v>12abc</v>", 0, 0},
                          {"<v>INF</v>", 1, INFINITY}, {"<v>-inf</v>", 1, -INFINITY}, {"<v>1e999</v>", 1, INFINITY}};
    for (const Case& c : cases) {
        double value = 7;
        EXPECT_EQ(read(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    // Written NaN reads back.
    double nan = 0;
    EXPECT_EQ(read("<v>nan</v>", nan), 1);
    EXPECT_TRUE(std::isnan(nan));
}

TEST_F(XmlValue, IntegerAndSmallNumberTexts)
{
    int number = 5;
    EXPECT_EQ(read("<v>12abc</v>", number), 1);
    EXPECT_EQ(number, 12);
    EXPECT_EQ(read("<v> 1</v>", number), 1);
    EXPECT_EQ(number, 1);
    EXPECT_EQ(read("<v></v>", number), 1);
    EXPECT_EQ(number, 0);
    short small = 0;
    EXPECT_EQ(read("<v>40000</v>", small), 1);
    EXPECT_EQ(small, std::numeric_limits<short>::max());

    signed char sc = 1;
    EXPECT_EQ(written(static_cast<signed char>(-5)), "-5");
    EXPECT_EQ(read("<v>200</v>", sc), 0);
    EXPECT_EQ(read("<v>1 </v>", sc), 0);
    EXPECT_EQ(sc, 1);
    unsigned char uc = 1;
    EXPECT_EQ(read("<v>256</v>", uc), 0);
    EXPECT_EQ(read("<v> +255</v>", uc), 1);
    EXPECT_EQ(uc, 255);
}

TEST_F(XmlValue, BoolGuidAndTextForms)
{
    const std::pair<const char*, bool> bools[] = {
        {"<v>TRUE</v>", true}, {"<v>1</v>", true}, {"<v>yes</v>", false}, {"<v></v>", false}};
    for (const auto& [text, expected] : bools) {
        bool value = !expected;
        EXPECT_EQ(read(text, value), 1);
        EXPECT_EQ(value, expected) << text;
    }

    const QUuid id = QUuid::fromString(QStringLiteral("6b29fc40-ca47-1067-b31d-00dd010662da"));
    EXPECT_EQ(written(id), "6B29FC40-CA47-1067-B31D-00DD010662DA");
    QUuid readId;
    EXPECT_EQ(read("<v>6b29fc40-ca47-1067-b31d-00dd010662da</v>", readId), 1);
    EXPECT_EQ(readId, id);
    EXPECT_EQ(read("<v>{6b29fc40-ca47-1067-b31d-00dd010662da}</v>", readId), 0);

    EXPECT_EQ(written('\xE9'), "\xC3\xA9");
    EXPECT_EQ(written(std::string("caf\xE9")), "caf\xC3\xA9");
}

TEST_F(XmlValue, DatesAndRectangles)
{
    QDateTime time;
    EXPECT_EQ(read("<v>02/30/2023 10:00:00</v>", time), 1);
    EXPECT_EQ(time, QDateTime(QDate(2023, 3, 2), QTime(10, 0)));
    EXPECT_EQ(read("<v>07/04/1969 12:00:00</v>", time), 1);
    EXPECT_EQ(time, QDateTime(QDate(1969, 7, 4), QTime(12, 0)));
    EXPECT_EQ(read("<v>07/04 12:00</v>", time), 0);
    try {
        read("<v>13/01/2020 00:00:00</v>", time);
        ADD_FAILURE() << "an out-of-range month is an error";
    } catch (const XMLStatusError& error) {
        EXPECT_EQ(error.status(), XMLStatusError::Fail);
    }

    QRect rect(1, 2, 3, 4);
    EXPECT_EQ(read("<v><X>10</X><Y>20</Y><Width>abc</Width><Height>50</Height></v>", rect), 1);
    EXPECT_EQ(rect, QRect(1, 2, 3, 4));
    EXPECT_EQ(read("<v><Height>50</Height><Y>20</Y><X>10</X><Width>100</Width></v>", rect), 1);
    EXPECT_EQ(rect, QRect(10, 20, 100, 50));
}

TEST_F(XmlValue, SequenceReading)
{
    std::vector<int> numbers;
    EXPECT_EQ(read("<v><other>1</other><itemValue>4</itemValue><third>6</third></v>", numbers), 1);
    EXPECT_EQ(numbers, (std::vector<int>{4, 6}));
    std::set<int> set;
    EXPECT_EQ(read("<v><itemValue>3</itemValue><itemValue>3</itemValue></v>", set), 0);
    EXPECT_EQ(set, std::set<int>{3});
    CByteArray bytes;
    EXPECT_EQ(read("<v><itemValue>1</itemValue><itemValue>256</itemValue></v>", bytes), 0);
    EXPECT_EQ(bytes, CByteArray{1});
    EXPECT_EQ(read("<v><x>1</x></v>", bytes), 1);
    EXPECT_TRUE(bytes.empty());
    std::vector<std::pair<long, long>> pairs;
    EXPECT_EQ(read("<v><itemValue><KeyItem>1</KeyItem><itemValue>2</itemValue></itemValue>"
                   "<itemValue><x>3</x><itemValue>4</itemValue></itemValue></v>",
                   pairs),
              0);
    EXPECT_EQ(pairs, (std::vector<std::pair<long, long>>{{1, 2}}));
}

TEST_F(XmlValue, MapReading)
{
    std::map<int, int> map;
    EXPECT_EQ(read("<v><mapValue><KeyItem>1</KeyItem><itemValue>10</itemValue></mapValue>"
                   "<mapValue><KeyItem>1</KeyItem><itemValue>11</itemValue></mapValue></v>",
                   map),
              0);
    EXPECT_EQ(map, (std::map<int, int>{{1, 10}}));
    EXPECT_EQ(read("<v><mapValue><itemValue>10</itemValue><KeyItem>1</KeyItem></mapValue></v>", map), 0);
    EXPECT_TRUE(map.empty());

    // Lists of objects are found by name; an empty list is kept.
    std::map<long, CTypedPtrList<CObList, CObject*>*> lists;
    EXPECT_EQ(read("<v><mapValue><itemValue><CObject Class=\"XmlItem\"><Value>3</Value></CObject></itemValue>"
                   "<KeyItem>5</KeyItem></mapValue><mapValue><KeyItem>6</KeyItem><itemValue/></mapValue></v>",
                   lists),
              1);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(itemValue(lists[5]->front().get()), 3);
    EXPECT_TRUE(lists[6]->empty());
    for (auto& entry : lists)
        delete entry.second;

    std::map<long, std::set<long>> groups;
    EXPECT_EQ(read("<v><mapValue><KeyItem>7</KeyItem><itemValue><itemValue>1</itemValue><itemValue>1</itemValue>"
                   "</itemValue></mapValue></v>",
                   groups),
              0);
    EXPECT_TRUE(groups.empty());
}

TEST_F(XmlValue, ObjectsNeedAKnownClass)
{
    std::vector<ISerializableObject*> objects;
    try {
        read("<v><itemValue Class=\"NoSuchClass\"/></v>", objects);
        ADD_FAILURE() << "an unknown class is an error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "ERROR Could not create object of class 'NoSuchClass' object node does not "
                                   "match any registered class");
    }
    // A class that is not serializable gives no item, and the read says so.
    EXPECT_EQ(read("<v><itemValue Class=\"XmlPlainObject\"/><itemValue Class=\"XmlItem\"/></v>", objects), 0);
    EXPECT_EQ(objects.size(), 1u);
    deleteHeldObjects(objects);
    std::pair<unsigned long, CObject*> pair{1, nullptr};
    EXPECT_EQ(read("<v><itemValue Class=\"XmlItem\"/><KeyItem>2</KeyItem></v>", pair), 0);
    EXPECT_EQ(pair.first, 1u);
}

TEST_F(XmlValue, NullObjectsAreLeftOut)
{
    m_writer.SetXMLDocument(&m_written, 1);
    XmlItem item(1);
    const std::vector<ISerializableObject*> objects{&item, nullptr, &item};
    XMLNode* node = m_writer.AddNode(0, "v", objects);
    int children = 0;
    for (XMLNode* child = firstElement(node); child; child = nextElement(child))
        ++children;
    EXPECT_EQ(children, 2);
    // A serializable object written as a map value keeps the item name.
    const std::map<int, ISerializableObject*> map{{1, &item}};
    m_writer.AddNode(0, "m", map);
    EXPECT_STREQ(item.GetRegisteredNodeName(), "itemValue");
}
