/*
 * Gives the converter one object to show its values and messages on and to read the fields' text
 * back from. It holds the widgets by reference, so they must outlive it.
 */
#pragma once

#include "display.h"

class MessageLine;
class TEdit;

// Carries the converter's display calls out on the window's fields and
// message line.
class FormDisplay final : public cw::Display {
public:
    FormDisplay(TEdit& nomedit, TEdit& denomedit, TEdit& rankedit, MessageLine& msgtext);

    void showfraction(cw::Term nom, cw::Term denom) override;
    void showrank(cw::Rank rank) override;
    void greyrank() override;
    void showmsg(const cw::TallMsg& msg) override;
    std::string fieldtext(cw::Field field) const override;
    void setfieldtext(cw::Field field, std::string_view text) override;

private:
    // Const, yet it returns a field that can be written, so fieldtext() can use it as well.
    TEdit& edit(cw::Field field) const;

    TEdit& nomedit_;
    TEdit& denomedit_;
    TEdit& rankedit_;
    MessageLine& msgtext_;
};
