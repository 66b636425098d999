#pragma once

#include "display.h"

#include <map>
#include <string>
#include <vector>

// A display that writes every call down, in order, as a line of text, and
// keeps the fields as a window would so that a take-over can read them back.
class RecordingDisplay final : public cw::Display {
public:
    // Reads are part of the converter's contact with the window, so they are recorded too.
    mutable std::vector<std::string> calls;
    std::map<cw::Field, std::string> fields;
    cw::TColor rankcolor = cw::clBlack;
    cw::TColor msgcolor = cw::clBlack;
    std::string msgtext;

    // What a user's typing leaves in a field, without a call being recorded.
    void type(cw::Field field, std::string text) { fields[field] = std::move(text); }

    void showfraction(cw::Term nom, cw::Term denom) override
    {
        fields[cw::Field::nom] = std::to_string(nom);
        fields[cw::Field::denom] = std::to_string(denom);
        calls.push_back("fraction " + fields[cw::Field::nom] + "/" + fields[cw::Field::denom]);
    }
    void showrank(cw::Rank rank) override
    {
        rankcolor = cw::clBlack;
        fields[cw::Field::rank] = std::to_string(rank);
        calls.push_back("rank " + fields[cw::Field::rank]);
    }
    void greyrank() override
    {
        rankcolor = cw::clSilver;
        calls.push_back("grey");
    }
    void showmsg(const cw::TallMsg& msg) override
    {
        msgcolor = msg.color;
        msgtext = msg.text;
        calls.push_back(colorname(msg.color) + " " + msgtext);
    }
    std::string fieldtext(cw::Field field) const override
    {
        calls.push_back("read " + fieldname(field));
        const auto it = fields.find(field);
        return it == fields.end() ? std::string() : it->second;
    }
    void setfieldtext(cw::Field field, std::string_view text) override
    {
        fields[field] = text;
        calls.push_back("set " + fieldname(field) + " " + fields[field]);
    }

    static std::string colorname(cw::TColor color)
    {
        switch (color) {
        case cw::clBlack:
            return "black";
        case cw::clRed:
            return "red";
        case cw::clBlue:
            return "blue";
        case cw::clFuchsia:
            return "fuchsia";
        case cw::clSilver:
            return "silver";
        default:
            return "colour " + std::to_string(color);
        }
    }
    static std::string fieldname(cw::Field field)
    {
        switch (field) {
        case cw::Field::nom:
            return "nom";
        case cw::Field::denom:
            return "denom";
        case cw::Field::rank:
            return "rank";
        }
        return "?";
    }
};
