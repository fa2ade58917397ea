set vs to get volume settings
{output volume of vs, output muted of vs}
