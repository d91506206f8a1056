#include "platform/BuiltInPngPlugin.h"

#include <QImage>
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QtPlugin>

#include <memory>

namespace {

const QByteArray PngFormat = QByteArrayLiteral("png");
const QByteArray PngSignature = QByteArrayLiteral("\x89PNG\r\n\x1a\n");

// While our handler's own reader looks for a handler, the plugin answers no: that reader then
// takes Qt's built-in one.
thread_local int ownReads = 0;

class OwnRead
{
public:
    OwnRead() { ++ownReads; }
    ~OwnRead() { --ownReads; }
    OwnRead(const OwnRead&) = delete;
    OwnRead& operator=(const OwnRead&) = delete;
};

bool isPng(QIODevice* device)
{
    return device && device->peek(PngSignature.size()) == PngSignature;
}

// Qt's built-in PNG reader, reached through a reader told the format and told not to ask the
// plugins.
class BuiltInPngHandler : public QImageIOHandler
{
public:
    bool canRead() const override
    {
        if (!isPng(device()))
            return false;
        setFormat(PngFormat);
        return true;
    }

    bool read(QImage* image) override
    {
        const OwnRead own;
        *image = reader().read();
        return !image->isNull();
    }

    bool supportsOption(ImageOption option) const override
    {
        // The reading options of Qt's built-in reader: a reader scales a picture itself only
        // when its handler cannot, and not quite alike.
        return option == Size || option == ScaledSize || option == ImageFormat || option == Description;
    }

    QVariant option(ImageOption option) const override
    {
        const OwnRead own;
        switch (option) {
        case Size: return reader().size();
        case ScaledSize: return reader().scaledSize();
        case ImageFormat: return int(reader().imageFormat());
        case Description: {
            // The form a reader takes its texts from: "key: text" pairs between blank lines.
            QStringList pairs;
            for (const QString& key : reader().textKeys())
                pairs << key + QStringLiteral(": ") + reader().text(key);
            return pairs.join(QStringLiteral("\n\n"));
        }
        default: return {};
        }
    }

    void setOption(ImageOption option, const QVariant& value) override
    {
        if (option == ScaledSize)
            reader().setScaledSize(value.toSize());
    }

private:
    QImageReader& reader() const
    {
        if (!m_reader) {
            m_reader = std::make_unique<QImageReader>(device(), PngFormat);
            m_reader->setAutoDetectImageFormat(false);
        }
        return *m_reader;
    }

    mutable std::unique_ptr<QImageReader> m_reader;
};

} // namespace

// Made by moc for a plugin built into the program (QT_STATICPLUGIN).
const QStaticPlugin qt_static_plugin_BuiltInPngIOPlugin();

class BuiltInPngIOPlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "BuiltInPngPlugin.json")
public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override
    {
        if (ownReads > 0 || (format != PngFormat && !format.isEmpty()))
            return {};
        return device && device->isReadable() && isPng(device) ? CanRead : Capabilities();
    }

    QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override
    {
        auto* handler = new BuiltInPngHandler;
        handler->setDevice(device);
        handler->setFormat(format.isEmpty() ? PngFormat : format);
        return handler;
    }
};

void BuiltInPngPlugin::Register()
{
    static const bool registered = [] {
        qRegisterStaticPluginFunction(qt_static_plugin_BuiltInPngIOPlugin());
        return true;
    }();
    Q_UNUSED(registered);
}

#include "BuiltInPngPlugin.moc"
