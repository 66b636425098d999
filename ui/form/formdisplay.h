#pragma once

#include "display.h"
#include "spokenoutcome.h"

#include <functional>

class MessageLine;
class TEdit;

// Carries the converter's display calls out on the window's fields and
// message line. What one command showed is announced to assistive technology
// once the command is done (a queued call), since the greying of the rank can
// follow the message.
class FormDisplay final : public cw::Display {
public:
    FormDisplay(TEdit& nomedit, TEdit& denomedit, TEdit& rankedit, MessageLine& msgtext);

    void showfraction(cw::Term nom, cw::Term denom) override;
    void showrank(cw::Rank rank) override;
    void greyrank() override;
    void showmsg(const cw::TallMsg& msg) override;
    std::string fieldtext(cw::Field field) const override;
    void setfieldtext(cw::Field field, std::string_view text) override;
    // Called once a command that showed something is done.
    void whendone(std::function<void()> done) { done_ = std::move(done); }

private:
    TEdit& edit(cw::Field field) const;
    // Sees that the command under way is announced when it is done.
    void announcelater();

    TEdit& nomedit_;
    TEdit& denomedit_;
    TEdit& rankedit_;
    MessageLine& msgtext_;
    SpokenOutcome outcome_; // what the command under way has shown
    bool announcing_ = false; // an announcement is queued
    bool messageshown_ = false; // the command under way showed a message
    std::function<void()> done_;
};
