#pragma once

// Sets the blocking window's filling flag for the length of a block and puts
// back what it was, so that controls filled by the window itself do not take
// the window's own changes for the user's, and nested fillers keep the flag.
class Fuellwaechter
{
public:
    explicit Fuellwaechter(bool& flag)
        : zFlag(flag)
        , zVorher(flag)
    {
        zFlag = true;
    }
    ~Fuellwaechter() { zFlag = zVorher; }
    Fuellwaechter(const Fuellwaechter&) = delete;
    Fuellwaechter& operator=(const Fuellwaechter&) = delete;

private:
    bool& zFlag;
    bool zVorher;
};
