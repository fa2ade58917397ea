set s to "héllo" as Unicode text
{class of s, length of s}
