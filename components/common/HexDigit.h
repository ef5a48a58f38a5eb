#pragma once

// The value of one hexadecimal digit, ASCII only and in either case: 0 to 15, or -1 for any
// other character. Code units beyond ASCII never count, so a full-width or ligature form is no
// digit.
constexpr int hexDigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

// The capital digit for a value from 0 to 15.
constexpr char16_t hexDigitCapital(int value)
{
    return u"0123456789ABCDEF"[value];
}
