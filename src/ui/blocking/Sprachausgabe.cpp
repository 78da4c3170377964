#include "ui/blocking/Sprachausgabe.h"

#include <QStringList>
#include <QTextToSpeech>

#include <deque>

namespace
{

// The system's speech output. The engine is looked for on the first text
// only; without one every text is dropped. A text that arrives while another
// is spoken waits for it, so no outcome cuts off the one before.
class Systemsprecher : public Sprecher
{
public:
    void Sprechen(const QString& text) override
    {
        if (!Bereit())
            return;
        if (zSprache->state() == QTextToSpeech::Speaking) {
            zWartend.push_back(text);
            return;
        }
        zSprache->say(text);
    }

private:
    bool Bereit()
    {
        if (!zGesucht) {
            zGesucht = true;
            if (!QTextToSpeech::availableEngines().isEmpty()) {
                zSprache = std::make_unique<QTextToSpeech>();
                if (zSprache->state() == QTextToSpeech::Error) {
                    zSprache.reset();
                } else {
                    QObject::connect(zSprache.get(), &QTextToSpeech::stateChanged, zSprache.get(),
                                     [this](QTextToSpeech::State zustand) {
                                         if (zustand == QTextToSpeech::Ready && !zWartend.empty()) {
                                             const QString naechster = zWartend.front();
                                             zWartend.pop_front();
                                             zSprache->say(naechster);
                                         }
                                     });
                }
            }
        }
        return zSprache != nullptr;
    }

    bool zGesucht = false;
    std::unique_ptr<QTextToSpeech> zSprache;
    std::deque<QString> zWartend;
};

std::shared_ptr<Sprecher>& Installiert()
{
    static std::shared_ptr<Sprecher> sprecher;
    return sprecher;
}

} // namespace

void Sprachausgabe::Setzen(std::shared_ptr<Sprecher> sprecher)
{
    Installiert() = std::move(sprecher);
}

void Sprachausgabe::Sprechen(const QString& text)
{
    std::shared_ptr<Sprecher>& sprecher = Installiert();
    if (!sprecher)
        sprecher = std::make_shared<Systemsprecher>();
    sprecher->Sprechen(text);
}
