#pragma once

#include "display.h"
#include "spokenoutcome.h"

#include <functional>

class MessageLine;
class TEdit;

// Carries the converter's display calls out on the window's fields and
// message line. What one command showed is announced to assistive technology
// once the command is done (a queued call), since the greying of the rank can
// follow the message; while the tree window's picture has the focus, only the
// message, as the picture speaks its new node itself (nodespoken).
class FormDisplay final : public cw::Display {
public:
    FormDisplay(
        TEdit& nomedit, TEdit& denomedit, TEdit& rankedit, MessageLine& msgtext, std::function<bool()> nodespoken);

    void showfraction(cw::Term nom, cw::Term denom) override;
    void showrank(cw::Rank rank) override;
    void greyrank() override;
    void showmsg(const cw::TallMsg& msg) override;
    std::string fieldtext(cw::Field field) const override;
    void setfieldtext(cw::Field field, std::string_view text) override;

private:
    TEdit& edit(cw::Field field) const;
    // Sees that the command under way is announced when it is done.
    void announcelater();

    TEdit& nomedit_;
    TEdit& denomedit_;
    TEdit& rankedit_;
    MessageLine& msgtext_;
    std::function<bool()> nodespoken_;
    SpokenOutcome outcome_; // what the command under way has shown
    bool announcing_ = false; // an announcement is queued
    bool messageshown_ = false; // the command under way showed a message
};
