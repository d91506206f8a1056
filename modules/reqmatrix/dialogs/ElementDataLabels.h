#pragma once

class QLabel;

// The labels of the general data the element editors show alike; each takes the language
// database's text when it has one.
struct ElementDataLabels
{
    QLabel* matrixCode = nullptr;
    QLabel* userCode = nullptr;
    QLabel* description = nullptr;
    QLabel* manufacturerDescription = nullptr;
    QLabel* reference = nullptr;
    QLabel* location = nullptr;
    QLabel* accessPoint = nullptr;
    QLabel* manufacturer = nullptr;
    QLabel* labelColor = nullptr;

    void Translate() const;
};
